/*
 * Implements a scene object's place in the hierarchy, its active state and its component list.
 * Parent and child links live in the transforms, and the methods here walk them to reach other
 * objects. Reparenting and setActive both end in refreshActiveInHierarchy, which recomputes the
 * effective state down the subtree and tells the engine about changes. A change to components_
 * must also clear lookups_.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace velkrin {

Object::Object(Engine& engine, Scene& scene, std::string name)
    : engine_(engine), scene_(&scene), name_(std::move(name)) {}

Object::~Object() {
    // Done here because ~Tracked runs only after the members are gone: refs already read null
    // while the components are being destroyed.
    markDead();
}

void Object::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log::warn("object \"", name_, "\": layer ", layer, " is outside 0..31, kept ", layer_);
        return;
    }
    layer_ = layer;
}

void Object::setLayerRecursively(int layer) {
    setLayer(layer);
    for (Transform* c : transform_.children()) c->object().setLayerRecursively(layer);
}

Object* Object::parent() const {
    Transform* p = transform_.parent();
    return p ? &p->object() : nullptr;
}

void Object::setParent(Object* parent, bool worldPositionStays) {
    if (parent && &parent->scene() != scene_) {
        log::warn("object \"", name_, "\" cannot be parented to an object of another scene");
        return;
    }
    transform_.setParent(parent ? &parent->transform() : nullptr, worldPositionStays);
    refreshActiveInHierarchy();
}

Object* Object::child(int index) const {
    auto& c = transform_.children();
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return &c[index]->object();
}

// Resolves one name per turn: "Panel/BOTTOM" finds the child Panel, then BOTTOM below it. Only the
// first match at each level is followed, without going back to a sibling of the same name. An
// empty path gives null.
Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (Transform* c : at->transform_.children()) {
            if (c->object().name_ == part && !c->object().destroyQueued_) {
                next = &c->object();
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at == this ? nullptr : at);
}

void Object::setActive(bool active) {
    if (activeSelf_ == active || destroyQueued_) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void Object::refreshActiveInHierarchy() {
    Object* p = parent();
    bool now = activeSelf_ && (!p || p->activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (now)
            engine_.objectActivated(*this);
        else
            engine_.objectDeactivated(*this);
    }
    // Children read our state, so they follow after it has changed (and its callbacks ran).
    auto children = transform_.children();
    // The list is a copy, so a callback that reparents one of the children cannot upset this loop.
    for (Transform* c : children) c->object().refreshActiveInHierarchy();
}

void Object::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    // A null cached for this type would otherwise keep hiding the new component.
    lookups_.clear();
    engine_.componentAdded(c);
}

void Object::destroyComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    components_.erase(it);
    lookups_.clear();
}

}  // namespace velkrin
