#pragma once
#include "platform/core/Component.h"

namespace velkrin {

class Renderer;

/// Base of the components the renderer draws or uses (renderers, cameras, lights, particle
/// systems, overlays): they join the renderer's lists while enabled and leave them when
/// disabled or destroyed. Without a renderer service (a test of game rules) they do nothing.
class RenderComponent : public Component {
public:
    ~RenderComponent() override;
    void onEnable() override;
    void onDisable() override;

protected:
    /// The engine's renderer, or null.
    Renderer* renderer() const;

private:
    friend class Renderer;
    int listKind_ = -1;  // which of the renderer's lists holds this, -1 none
};

}  // namespace velkrin
