#pragma once

namespace velkrin {

class Engine;
class Scene;

/// A platform service with hooks into the frame loop (input, physics, animation, render,
/// audio). The engine calls them in the order the services were added.
class EngineService {
public:
    explicit EngineService(Engine& engine) : engine_(engine) {}
    EngineService(const EngineService&) = delete;
    EngineService& operator=(const EngineService&) = delete;
    virtual ~EngineService() = default;

    Engine& engine() const { return engine_; }

    /// 1. Input events, before anything else in the frame.
    virtual void onEvents() {}
    /// 2. After the behaviours' fixedUpdate, once per fixed step of `dt` seconds.
    virtual void onFixedStep(float dt) { (void)dt; }
    /// 4. After update, with delayed calls and routines: tweens, UI and skeletal animation.
    virtual void onAnimate() {}
    /// 6. Drawing, after lateUpdate.
    virtual void onRender() {}
    /// 7. End of the frame, after end-of-frame routines and before destruction.
    virtual void onEndOfFrame() {}
    /// A scene is about to be torn down.
    virtual void onSceneUnloading(Scene& scene) { (void)scene; }

private:
    Engine& engine_;
};

}  // namespace velkrin
