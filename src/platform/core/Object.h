#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace velkrin {

class Scene;
class Engine;

/// A scene object: name, tag, layer (0..31), an active flag, one transform and its
/// components. Objects are made by the engine (`Engine::createObject`) and owned by their
/// scene; everything else holds them through `Ref<Object>`.
class Object : public Tracked {
public:
    Object(Engine& engine, Scene& scene, std::string name);
    ~Object() override;

    Engine& engine() const { return engine_; }
    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer);
    /// Sets the layer of this object and every object below it.
    void setLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool destroyed() const { return destroyQueued_; }

    // Hierarchy.
    Object* parent() const;
    void setParent(Object* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(transform_.children().size()); }
    Object* child(int index) const;
    /// The direct child with this name, or a path of names ("Panel/BOTTOM"); inactive
    /// objects are found too.
    Object* find(std::string_view path) const;

    // Components.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    /// The first T; what a type finds (nothing too) is kept until the components change,
    /// so asking again each frame costs a short scan by type id, not a cast per component.
    template <class T>
    T* getComponent() const {
        const void* type = &kTypeId<T>;
        for (const Lookup& l : lookups_)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        lookups_.push_back({type, found});
        return found;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// First T on this object or below it, depth first in child order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (auto* t = c->object().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    /// First T on this object or above it.
    template <class T>
    T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent())
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Scene;
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* c : transform_.children())
            c->object().collectInChildren<T>(out, includeInactive);
    }
    /// A distinct address per component type: its id for the lookups.
    template <class T>
    static constexpr char kTypeId = 0;
    struct Lookup {
        const void* type;
        void* found;  // a T*, or null
    };
    void attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy();
    void destroyComponent(Component* component);

    Engine& engine_;
    Scene* scene_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;  // cleared whenever components_ changes
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
};

}  // namespace velkrin
