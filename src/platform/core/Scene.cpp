/*
 * Owns the scene's objects, finds them by name, path or tag, and keeps the list of its behaviours.
 * A behaviour knows its index in behaviours_ through updateSlot_; unregistering only nulls that
 * slot, and removeDestroyed later closes the gaps and frees dead components and objects.
 * releaseSubtree and adopt pass ownership of objects out of one scene and into another, moving
 * their behaviours' registration along.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace velkrin {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

std::vector<Object*> Scene::rootObjects() const {
    std::vector<Object*> roots;
    for (auto& o : objects_)
        if (!o->parent() && !o->destroyed()) roots.push_back(o.get());
    return roots;
}

// With a slash, the first part must name an active root; further roots of that name are tried when
// the rest of the path is missing or inactive below one. Without a slash, the name matches at any
// depth, and the first hit in objects_ order wins.
Object* Scene::find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (auto& o : objects_) {
            if (o->parent() || o->name() != rootName || !o->activeInHierarchy()) continue;
            Object* found = o->find(nameOrPath.substr(slash + 1));
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    }
    for (auto& o : objects_)
        if (o->name() == nameOrPath && o->activeInHierarchy() && !o->destroyed()) return o.get();
    return nullptr;
}

Object* Scene::findIncludingInactive(std::string_view name) const {
    for (auto& o : objects_)
        if (o->name() == name && !o->destroyed()) return o.get();
    return nullptr;
}

Object* Scene::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->tag() == tag && o->activeInHierarchy() && !o->destroyed()) return o.get();
    return nullptr;
}

std::vector<Object*> Scene::findObjectsWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (o->tag() == tag && o->activeInHierarchy() && !o->destroyed()) out.push_back(o.get());
    return out;
}

void Scene::adopt(std::unique_ptr<Object> object) {
    object->scene_ = this;
    for (auto& c : object->components_) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b) continue;
        registerBehaviour(b);
        // Such a behaviour is still owed its start, so it is queued in the scene that now holds
        // it.
        if (b->awoken() && !b->started()) pendingStart_.push_back(b);
    }
    objects_.push_back(std::move(object));
}

std::vector<std::unique_ptr<Object>> Scene::releaseSubtree(Object& root) {
    std::vector<std::unique_ptr<Object>> out;
    for (auto& o : objects_) {
        if (!o || !o->transform().isChildOf(root.transform())) continue;
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) unregisterBehaviour(b);
        out.push_back(std::move(o));
    }
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    return out;
}

void Scene::registerBehaviour(Behaviour* b) {
    b->updateSlot_ = behaviours_.size();
    behaviours_.push_back(b);
}

void Scene::unregisterBehaviour(Behaviour* b) {
    // The slot must still hold b: after a compaction, a repeated call could otherwise clear
    // another behaviour's slot.
    if (b->updateSlot_ < behaviours_.size() && behaviours_[b->updateSlot_] == b)
        behaviours_[b->updateSlot_] = nullptr;
    hasDestroyed_ = true;
}

void Scene::removeDestroyed() {
    if (!hasDestroyed_) return;
    // Cleared before the work, so a behaviour unregistered by a destructor below sets it again for
    // the next call.
    hasDestroyed_ = false;
    size_t out = 0;
    // Closes the gaps and keeps the order: [A, null, C] becomes [A, C], and C's updateSlot_ goes
    // from 2 to 1.
    for (Behaviour* b : behaviours_) {
        if (!b) continue;
        b->updateSlot_ = out;
        behaviours_[out++] = b;
    }
    behaviours_.resize(out);
    for (auto& o : objects_) {
        auto& comps = o->components_;
        auto gone = std::remove_if(comps.begin(), comps.end(), [](auto& c) { return !c->alive(); });
        if (gone == comps.end()) continue;
        comps.erase(gone, comps.end());
        // The cached pointers may refer to components that were just freed.
        o->lookups_.clear();
    }
    // Children go first so that no object outlives its parent's transform.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
        if ((*it)->destroyed()) it->reset();
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
}

}  // namespace velkrin
