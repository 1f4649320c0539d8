/*
 * Drives each frame of the engine and takes objects and components from creation through waking
 * and starting to destruction. New components are woken at once, held until the outermost build
 * scope closes, or deferred until their scene is activated; behaviours then wait in their scene's
 * pending list for start. Destruction has two stages: callbacks run and things are marked dead,
 * then the scene drops them later. Queues are moved out before they are walked, so callbacks may
 * add to them freely, and the order of calls in step decides what a callback can see within the
 * frame.
 */
#include "platform/core/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace velkrin {

// Starts with an in-memory store because step uses prefs_ without a null check; setPrefs must
// likewise be given a real store.
Engine::Engine() : prefs_(PreferenceStore::inMemory()) {}

Engine::~Engine() {
    // Scenes go first, so that teardown callbacks can still reach the services.
    scenes_.unloadAll();
    services_.clear();
}

void Engine::setPrefs(std::unique_ptr<PreferenceStore> prefs) { prefs_ = std::move(prefs); }

void Engine::missingService(const char* typeName) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence std::free as the deleter. A non-zero status
    // means there is no readable name, and the raw one is reported.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeName, nullptr, nullptr, &status), &std::free);
    throw std::logic_error(std::string("no ") + (status == 0 ? readable.get() : typeName) +
                           " was added to the engine");
}

std::vector<Scene*> Engine::liveScenes() const {
    // The persistent scene comes first, so its objects win name and tag lookups and its behaviours
    // run before those of the active scene.
    std::vector<Scene*> out{&const_cast<SceneManager&>(scenes_).persistent()};
    if (scenes_.active()) out.push_back(scenes_.active());
    return out;
}

// ---- objects ----------------------------------------------------------------------------

Object* Engine::createObject(std::string name, Object* parent) {
    // A parent decides the scene; without one, the build target comes before the active scene, and
    // the persistent scene is the last resort.
    Scene* scene = parent ? &parent->scene() : buildTarget_ ? buildTarget_ : scenes_.active();
    if (!scene) scene = &scenes_.persistent();
    auto owned = std::make_unique<Object>(*this, *scene, std::move(name));
    Object* o = owned.get();
    scene->adopt(std::move(owned));
    if (parent) o->setParent(parent, false);
    return o;
}

Object* Engine::instantiate(const std::string& templateName, const Vec3& position,
                            const Quat& rotation, Object* parent) {
    return templates_.instantiate(*this, templateName, position, rotation, parent);
}

void Engine::destroy(Object* object, float delay) {
    if (!object || object->destroyed()) return;
    if (delay > 0)
        delayedDestroys_.push_back({object, time_.time + delay});
    else
        destroyQueue_.push_back(object);
}

void Engine::destroy(Component* component) {
    if (component) componentDestroyQueue_.push_back(component);
}

void Engine::destroyImmediate(Object* object) {
    if (!object || object->destroyed()) return;
    destroyNow(object);
}

// Runs the teardown callbacks and marks the whole subtree dead, but frees nothing: the memory
// stays until the scene's removeDestroyed, so callers further up the stack can still hold these
// pointers.
void Engine::destroyNow(Object* root) {
    if (root->activeInHierarchy()) {
        // Deactivation runs onDisable and stops routines, below as well.
        bool self = root->activeSelf_;
        root->setActive(false);
        // setActive cleared the flag; the object gets back the value it had before teardown.
        root->activeSelf_ = self;
    }
    std::vector<Object*> subtree{root};
    // The list grows while it is walked, giving parents before children: a root with A and B,
    // where A holds C, yields root, A, B, C. Indexing survives the reallocation that push_back may
    // cause.
    for (size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->destroyQueued_ = true;
        for (Transform* c : subtree[i]->transform().children()) subtree.push_back(&c->object());
    }
    for (Object* o : subtree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // Components that were never awoken get no onDestroy, which keeps it paired with
            // awake.
            if (c.awoken_) c.onDestroy();
            if (auto* b = dynamic_cast<Behaviour*>(&c)) {
                invoker_.cancelAll(*b);
                routines_.stopAll(*b);
                o->scene().unregisterBehaviour(b);
            }
            c.markDead();
        }
        o->markDead();
    }
    // Detaches the dead root from a parent that may live on.
    root->transform().setParent(nullptr, false);
    root->scene().hasDestroyed_ = true;
}

void Engine::keepAlive(Object* object) {
    if (!object || object->destroyed()) return;
    if (object->parent()) {
        log::warn("keepAlive: \"", object->name(), "\" is not a root object; its root is kept");
        while (object->parent()) object = object->parent();
    }
    Scene& target = scenes_.persistent();
    if (&object->scene() == &target) return;
    // Ownership of every object in the subtree passes from the old scene to the persistent one.
    for (auto& o : object->scene().releaseSubtree(*object)) target.adopt(std::move(o));
}

Object* Engine::find(std::string_view nameOrPath) const {
    for (Scene* s : liveScenes())
        if (Object* o = s->find(nameOrPath)) return o;
    return nullptr;
}

Object* Engine::findIncludingInactive(std::string_view name) const {
    for (Scene* s : liveScenes())
        if (Object* o = s->findIncludingInactive(name)) return o;
    return nullptr;
}

Object* Engine::findWithTag(std::string_view tag) const {
    for (Scene* s : liveScenes())
        if (Object* o = s->findWithTag(tag)) return o;
    return nullptr;
}

std::vector<Object*> Engine::findObjectsWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (Scene* s : liveScenes()) {
        auto found = s->findObjectsWithTag(tag);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

// ---- lifecycle ----------------------------------------------------------------------------

void Engine::componentAdded(Component& c) {
    ++c.object().scene().componentsAdded_;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) c.object().scene().registerBehaviour(b);
    if (buildDepth_ > 0)
        pendingWake_.push_back(&c);
    else if (c.object().activeInHierarchy() && c.object().scene().activated_)
        wake(c);
    else if (!c.object().scene().activated_)
        c.object().scene().deferredWake_.push_back(&c);
}

void Engine::wake(Component& c) {
    if (c.awoken_) return;
    // Set before the callback, so that a nested wake of the same component returns at once.
    c.awoken_ = true;
    c.awake();
    // awake may have destroyed its own component.
    if (!c.alive()) return;
    if (c.enabled_ && c.object().activeInHierarchy()) c.onEnable();
    // Queued even when disabled; startPending keeps it waiting until it is active and enabled.
    if (auto* b = dynamic_cast<Behaviour*>(&c)) b->object().scene().pendingStart_.push_back(b);
}

void Engine::closeBuildScope() {
    if (--buildDepth_ > 0) return;
    // Moved out because waking can open further build scopes, which fill and close over
    // pendingWake_ themselves.
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c) continue;
        Scene& scene = c->object().scene();
        if (!scene.activated_)
            scene.deferredWake_.push_back(c);
        else if (c->object().activeInHierarchy())
            wake(*c);
    }
}

void Engine::objectActivated(Object& o) {
    // Components of a scene not yet activated sit in its deferredWake_ list, which sceneActivated
    // handles.
    if (!o.scene().activated_) return;
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!c.awoken_) {
            if (buildDepth_ > 0)
                pendingWake_.push_back(&c);
            else
                wake(c);
        } else if (c.enabled_) {
            c.onEnable();
        }
    }
}

// Routines end with deactivation, while delayed calls in the invoker are left scheduled.
void Engine::objectDeactivated(Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.awoken_ && c.enabled_) c.onDisable();
        if (auto* b = dynamic_cast<Behaviour*>(&c)) routines_.stopAll(*b);
    }
}

void Engine::sceneUnloading(Scene& scene) {
    // Services hear of the unloading while the scene's objects are still intact.
    for (auto& s : services_) s->onSceneUnloading(scene);
    for (Object* root : scene.rootObjects()) destroyNow(root);
    scene.removeDestroyed();
}

void Engine::sceneActivated() {
    Scene* scene = scenes_.active();
    time_.timeSinceLevelLoad = 0;
    // The scope's destructor does the waking, after the deferred components have been moved over.
    // activated_ must be true by then, or closeBuildScope would put them straight back into
    // deferredWake_.
    BuildScope scope(*this);
    scene->activated_ = true;
    for (auto& c : scene->deferredWake_) pendingWake_.push_back(c);
    scene->deferredWake_.clear();
}

// ---- frame loop ---------------------------------------------------------------------------

template <class F>
void Engine::forEachBehaviour(F&& f) {
    for (Scene* s : liveScenes()) {
        auto& list = s->behaviours_;
        // The size is read again on each pass because callbacks may register behaviours; those are
        // skipped until startPending has marked them started. Slots can be null.
        for (size_t i = 0; i < list.size(); ++i) {
            Behaviour* b = list[i];
            if (b && b->started_ && b->enabled() && b->object().activeInHierarchy()) f(*b);
        }
    }
}

// Behaviours that a start call wakes in the same scene land in the emptied list and start next
// frame.
void Engine::startPending(Scene& scene) {
    if (scene.pendingStart_.empty()) return;
    auto pending = std::move(scene.pendingStart_);
    scene.pendingStart_.clear();
    std::vector<Ref<Behaviour>> waiting;
    for (auto& ref : pending) {
        Behaviour* b = ref.get();
        if (!b || b->started_) continue;
        if (!b->isActiveAndEnabled()) {
            waiting.push_back(b);
            continue;
        }
        b->started_ = true;
        b->start();
    }
    // Those still waiting go in front of newcomers, preserving the order in which they were woken.
    scene.pendingStart_.insert(scene.pendingStart_.begin(), waiting.begin(), waiting.end());
}

void Engine::runFixedSteps() {
    time_.keepStill();  // a button the events pressed may have set the time scale
    // The cap applies before scaling and limits how many steps one long frame can trigger.
    float frame = std::min(time_.unscaledDeltaTime, time_.maximumDeltaTime) * time_.timeScale;
    fixedAccumulator_ += frame;
    float normalDelta = time_.deltaTime;
    // With a step of 0.02, 0.005 left over and a frame of 0.05, the total of 0.055 gives two steps
    // and carries 0.015 on. The tolerance keeps rounding from delaying a step that is due, and the
    // check for a positive step prevents an endless loop.
    while (time_.fixedDeltaTime > 0 && fixedAccumulator_ >= time_.fixedDeltaTime - 1e-9) {
        float dt = time_.fixedDeltaTime;
        fixedAccumulator_ -= dt;
        time_.inFixedStep = true;
        // fixedUpdate reads the step length as deltaTime; the frame's own value is restored after
        // the loop.
        time_.deltaTime = dt;
        forEachBehaviour([](Behaviour& b) { b.fixedUpdate(); });
        for (auto& s : services_) s->onFixedStep(dt);
        time_.inFixedStep = false;
    }
    time_.deltaTime = normalDelta;
}

void Engine::runDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    // Entries not yet due move to the front, both groups keeping their order: at time 5, dues of
    // 6, 4, 7, 5 become 6, 7 and then 4, 5, and the last two are queued for this frame's flush.
    auto due = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                     [&](const DelayedDestroy& d) { return d.due > time_.time; });
    for (auto it = due; it != delayedDestroys_.end(); ++it)
        if (it->object) destroyQueue_.push_back(it->object);
    delayedDestroys_.erase(due, delayedDestroys_.end());
}

void Engine::flushDestroyQueue() {
    // Components go before objects, so an object destroyed from a component's onDestroy still goes
    // in this flush, while a component queued there waits for the next.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : components) {
        Component* c = ref.get();
        if (!c) continue;
        if (c->awoken_ && c->enabled_ && c->object().activeInHierarchy()) c->onDisable();
        if (c->awoken_) c->onDestroy();
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            invoker_.cancelAll(*b);
            routines_.stopAll(*b);
            c->object().scene().unregisterBehaviour(b);
        }
        c->markDead();
        c->object().scene().hasDestroyed_ = true;
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    // An object may already have died in this loop as part of a queued ancestor's subtree.
    for (auto& ref : objects)
        if (Object* o = ref.get(); o && !o->destroyed()) destroyNow(o);
    for (Scene* s : liveScenes()) s->removeDestroyed();
}

void Engine::step(double unscaledDt) {
    // A negative time step counts as zero, so the clocks cannot run backwards.
    float dt = static_cast<float>(std::max(0.0, unscaledDt));
    ++time_.frameCount;
    time_.keepStill();
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    // The first frame seeds the average; later, a smoothed 0.010 and a new delta of 0.020 give
    // 0.012.
    time_.smoothDeltaTime = time_.frameCount == 1 ? time_.deltaTime
                                                  : 0.8f * time_.smoothDeltaTime + 0.2f * time_.deltaTime;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup += dt;
    time_.timeSinceLevelLoad += time_.deltaTime;
    prefs_->retryWhenDue();  // a save another program's lock held back

    for (auto& s : services_) s->onEvents();
    runFixedSteps();
    // Starting comes after the fixed steps, so a new behaviour gets start and its first update in
    // this frame but no fixedUpdate before the next.
    for (Scene* s : liveScenes()) startPending(*s);
    forEachBehaviour([](Behaviour& b) { b.update(); });
    runDelayedDestroys();
    invoker_.runDue(time_.time);
    routines_.resumeFrame();
    for (auto& s : services_) s->onAnimate();
    forEachBehaviour([](Behaviour& b) { b.lateUpdate(); });
    for (auto& s : services_) s->onRender();
    routines_.resumeEndOfFrame();
    for (auto& s : services_) s->onEndOfFrame();
    // Destruction follows every hook, so objects queued during the frame remain usable in
    // lateUpdate, rendering and the services' end-of-frame work.
    flushDestroyQueue();
    scenes_.endOfFrame();
}

}  // namespace velkrin
