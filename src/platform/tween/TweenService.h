#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"

namespace velkrin {

class Object;
class Component;

/// What a tween animates: a number from `from` to `to` over `duration` seconds.
struct TweenSpec {
    float from = 0;
    float to = 1;
    float duration = 1;
    Ease ease = Ease::OutExpo;
    /// Counts unscaled time, so the tween runs on while the game is frozen.
    bool realTime = false;
    /// Seconds to wait before the first step.
    float delay = 0;
    /// Called every frame with the current value; the last call gets exactly `to`
    /// (for Punch, which swings back to rest, exactly `from`).
    std::function<void(float)> onStep;
    /// Called once after the last step.
    std::function<void()> onEnd;
};

using TweenId = uint64_t;

/// Value animations stepped once per frame (frame step 4). Every tween belongs to an owner,
/// an object or a component, and is dropped without a further call once its owner is
/// destroyed.
class TweenService : public EngineService {
public:
    explicit TweenService(Engine& engine) : EngineService(engine) {}

    TweenId start(Object& owner, TweenSpec spec);
    TweenId start(Component& owner, TweenSpec spec);
    /// Stops a tween without calling its handlers.
    void stop(TweenId id);
    /// Stops every tween of the owner without calling their handlers.
    void stopAll(const Tracked& owner);
    bool isRunning(TweenId id) const;
    bool hasTweens(const Tracked& owner) const;
    size_t runningCount() const;

    /// Swings the object's local rotation about its own `axis` by up to `degrees` and back
    /// to where it was, over `duration` seconds. A new punch on the same object replaces a
    /// running one, which first puts the rotation back.
    TweenId punchRotation(Object& target, const Vec3& axis, float degrees, float duration,
                          bool realTime = false);

    void onAnimate() override;

private:
    struct Tween {
        TweenId id;
        const Tracked* owner;
        std::shared_ptr<LifeToken> ownerLife;
        Ref<Object> object;
        TweenSpec spec;
        float elapsed = 0;
        bool stopped = false;
    };
    struct Punch {
        Ref<Object> target;
        TweenId id;
        Quat rest;
    };
    TweenId add(const Tracked& owner, Object& object, TweenSpec spec);
    bool ownerGone(const Tween& tween) const;
    /// Advances one tween; true when it has finished this frame.
    bool advance(Tween& tween);
    void forgetFinishedPunches();

    std::vector<Tween> tweens_;
    std::vector<Punch> punches_;
    TweenId nextId_ = 1;
};

}  // namespace velkrin
