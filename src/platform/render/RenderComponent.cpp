/*
 * Enters a component in the engine's renderer when enabled and removes it when disabled or
 * destroyed, skipping the removal while listKind_ is negative.
 */
#include "platform/render/RenderComponent.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace velkrin {

RenderComponent::~RenderComponent() {
    if (listKind_ >= 0)
        if (Renderer* r = renderer()) r->remove(*this);
}

void RenderComponent::onEnable() {
    if (Renderer* r = renderer()) r->add(*this);
}

void RenderComponent::onDisable() {
    if (listKind_ < 0) return;
    if (Renderer* r = renderer()) r->remove(*this);
}

Renderer* RenderComponent::renderer() const {
    return engine().findService<Renderer>();
}

}  // namespace velkrin
