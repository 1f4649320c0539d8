#pragma once
#include "platform/core/Ref.h"

namespace velkrin {

class Object;
class Transform;
class Engine;

/// Something attached to an object. Platform components (renderers, colliders, sources)
/// and the game's behaviours all derive from it.
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    Object& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }

    /// Called once, when the object is first active (scene build: before any start).
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class Engine;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
};

}  // namespace velkrin
