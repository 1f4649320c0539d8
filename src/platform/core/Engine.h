#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/core/Invoker.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"

namespace velkrin {

class Object;
class Component;
class Behaviour;
class Scene;
class PreferenceStore;

/// The frame loop and the owner of every platform service. One per process in the game;
/// tests make as many as they like. `step(dt)` runs one whole frame:
///   1 events, 2 fixed steps (fixedUpdate, physics), 3 update, 4 delayed calls, routines and
///   animation, 5 lateUpdate, 6 render, 7 end of frame (routines, destruction, scene switch).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void step(double unscaledDt);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    SceneManager& scenes() { return scenes_; }
    Templates& templates() { return templates_; }
    Invoker& invoker() { return invoker_; }
    RoutineRunner& routines() { return routines_; }
    PreferenceStore& prefs() { return *prefs_; }
    void setPrefs(std::unique_ptr<PreferenceStore> prefs);
    bool headless() const { return headless_; }
    void setHeadless(bool headless) { headless_ = headless; }

    // Services.
    template <class T, class... Args>
    T& addService(Args&&... args) {
        auto owned = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *owned;
        serviceIndex_[typeid(T)] = owned.get();
        services_.push_back(std::move(owned));
        return ref;
    }
    /// Adds an implementation `T` found as its interface `Base` (`service<Base>()`).
    template <class Base, class T, class... Args>
    T& addServiceAs(Args&&... args) {
        T& ref = addService<T>(std::forward<Args>(args)...);
        serviceIndex_[typeid(Base)] = static_cast<Base*>(&ref);
        return ref;
    }
    /// A service the game relies on. The game adds every service on every run (headless
    /// runs get their null forms), so a missing one is a programming error: it throws.
    template <class T>
    T* service() const {
        if (T* found = findService<T>()) return found;
        missingService(typeid(T).name());
    }
    /// Null when the service was not added: for the platform's own links to another
    /// subsystem, which an engine made for one subsystem (a test) may lack.
    template <class T>
    T* findService() const {
        auto it = serviceIndex_.find(typeid(T));
        return it == serviceIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Objects.
    /// A new active object in the scene being built (or else the active scene).
    Object* createObject(std::string name, Object* parent = nullptr);
    Object* instantiate(const std::string& templateName, const Vec3& position = Vec3(0),
                        const Quat& rotation = Quat(1, 0, 0, 0), Object* parent = nullptr);
    /// Destroys at the end of this frame, or after `delay` seconds of scaled time.
    void destroy(Object* object, float delay = 0);
    void destroy(Component* component);
    void destroyImmediate(Object* object);
    /// Moves a root object (with its children) to the scene that outlives loads.
    void keepAlive(Object* object);

    /// First active object with the name (or path), in the active and the kept-alive scene.
    Object* find(std::string_view nameOrPath) const;
    /// First object with this name, active or not, in the active and the kept-alive scene.
    Object* findIncludingInactive(std::string_view name) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const;

    /// While a build scope is open, new components wait; when the outermost closes, every
    /// waiting component on an active object is awoken (then enabled) in creation order.
    class BuildScope {
    public:
        explicit BuildScope(Engine& e) : engine_(e) { ++engine_.buildDepth_; }
        ~BuildScope() { engine_.closeBuildScope(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Used by Object, Scene and SceneManager.
    void componentAdded(Component& c);
    void wake(Component& c);
    void objectActivated(Object& o);
    void objectDeactivated(Object& o);
    Scene* buildTarget() const { return buildTarget_; }
    void setBuildTarget(Scene* scene) { buildTarget_ = scene; }
    void sceneUnloading(Scene& scene);
    void sceneActivated();
    void destroyNow(Object* object);

private:
    [[noreturn]] static void missingService(const char* typeName);
    void closeBuildScope();
    void runFixedSteps();
    void startPending(Scene& scene);
    template <class F>
    void forEachBehaviour(F&& f);
    void runDelayedDestroys();
    void flushDestroyQueue();
    std::vector<Scene*> liveScenes() const;

    Time time_;
    Random random_;
    Invoker invoker_;
    RoutineRunner routines_{time_};
    Templates templates_;
    std::vector<std::unique_ptr<EngineService>> services_;
    std::unordered_map<std::type_index, EngineService*> serviceIndex_;
    std::unique_ptr<PreferenceStore> prefs_;
    bool headless_ = true;
    SceneManager scenes_{*this};

    int buildDepth_ = 0;
    std::vector<Ref<Component>> pendingWake_;
    Scene* buildTarget_ = nullptr;
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
};

}  // namespace velkrin

#include "platform/core/Scene.h"
#include "platform/core/Object.h"

template <class T>
T* velkrin::Engine::findObjectOfType() const {
    for (Scene* s : liveScenes())
        for (auto& o : s->objects())
            if (o->activeInHierarchy() && !o->destroyed())
                if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}
