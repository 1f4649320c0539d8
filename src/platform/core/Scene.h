#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace velkrin {

class Object;
class Behaviour;
class Engine;
class Component;

/// A loaded scene: owns its objects, in creation order, and the update list of their
/// behaviours.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return engine_; }

    /// Objects without a parent, in order.
    std::vector<Object*> rootObjects() const;
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    /// First active object with this name (a path "A/B" starts at a root named A).
    Object* find(std::string_view nameOrPath) const;
    /// First object with this name, active or not (hidden panels, a disabled canvas).
    Object* findIncludingInactive(std::string_view name) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findObjectsWithTag(std::string_view tag) const;
    /// Counts every component added to the scene's objects: a reader that keeps what it
    /// found among them looks again only when this has moved on.
    unsigned long componentsAdded() const { return componentsAdded_; }

private:
    friend class Engine;
    friend class Object;
    friend class SceneManager;
    void adopt(std::unique_ptr<Object> object);
    std::unique_ptr<Object> release(Object* object);
    void registerBehaviour(Behaviour* b);
    void unregisterBehaviour(Behaviour* b);
    /// Deletes the objects and components marked destroyed and compacts the update list.
    void removeDestroyed();
    std::vector<std::unique_ptr<Object>> releaseSubtree(Object& root);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Behaviour*> behaviours_;        // update order; null where destroyed
    std::vector<Ref<Behaviour>> pendingStart_;  // awoken, start not yet called
    std::vector<Ref<Component>> deferredWake_;  // built before the scene was activated
    bool activated_ = false;
    bool hasDestroyed_ = false;
    unsigned long componentsAdded_ = 0;
};

}  // namespace velkrin
