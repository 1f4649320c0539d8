/*
 * Builds object trees through factories kept by name; adding a name again replaces its factory.
 */
#include "platform/core/Templates.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace velkrin {

void Templates::add(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

bool Templates::has(const std::string& name) const {
    return factories_.count(name) > 0;
}

Object* Templates::instantiate(Engine& engine, const std::string& name, const Vec3& position,
                               const Quat& rotation, Object* parent) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        log::error("no template named \"", name, "\"");
        return nullptr;
    }
    Engine::BuildScope scope(engine);  // fields set by the factory are in place before awake
    Object* o = it->second(engine);
    // A factory may decline by returning null.
    if (!o) return nullptr;
    if (parent) o->setParent(parent, false);
    // The pose is in world space and is turned into local values through the parent, so the parent
    // has to be set first.
    o->transform().setPositionAndRotation(position, rotation);
    return o;
}

}  // namespace velkrin
