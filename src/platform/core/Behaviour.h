#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace velkrin {

class Collider;
struct Collision;

/// A component with the per-frame lifecycle: start once before its first update, then
/// update, fixedUpdate and lateUpdate while it is enabled and its object active.
/// Delayed calls and routines started here belong to it and end with it.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    /// Every physics step while the contact lasts.
    virtual void onCollisionStay(const Collision&) {}
    /// When the contact ends; the collision names the other collider only.
    virtual void onCollisionExit(const Collision&) {}

    bool started() const { return started_; }

    /// Calls `fn` once after `delay` seconds of scaled time, under the operation's name.
    void invoke(const std::string& name, float delay, std::function<void()> fn);
    /// Calls `fn` after `delay`, then every `interval` seconds.
    void invokeRepeating(const std::string& name, float delay, float interval,
                         std::function<void()> fn);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

    /// Runs the routine at once up to its first wait; it then resumes in later frames.
    void startRoutine(const std::string& name, Routine routine);
    void stopRoutine(const std::string& name);
    void stopAllRoutines();
    bool isRoutineRunning(const std::string& name) const;

private:
    friend class Engine;
    friend class Scene;
    bool started_ = false;
    size_t updateSlot_ = 0;  // index in the scene's update list
};

}  // namespace velkrin
