/*
 * Checks the easing curves, the durations of counting displays and the service that runs tweens
 * frame by frame. recording() builds a tween that appends each value to steps and counts its end
 * in ends, and run() steps the engine by a fixed time, so a test can compare what was called with
 * the time that passed. Further tests cover what stops a tween: its owner's destruction, a stop
 * from outside or one from its own handler.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/tween/Counting.h"
#include "platform/tween/TweenService.h"

namespace velkrin {
namespace {

class TweenServiceTest : public ::testing::Test {
protected:
    Engine engine;
    // Made from the engine, as is the owner below, so both must be declared after it: members are
    // initialised in order of declaration.
    TweenService& tweens = engine.addService<TweenService>();
    Object* owner = engine.createObject("Owner");
    std::vector<float> steps;
    int ends = 0;

    TweenSpec recording(float from, float to, float duration, Ease ease = Ease::OutExpo) {
        TweenSpec spec;
        spec.from = from;
        spec.to = to;
        spec.duration = duration;
        spec.ease = ease;
        spec.onStep = [this](float v) { steps.push_back(v); };
        spec.onEnd = [this] { ++ends; };
        return spec;
    }
    void run(int frames, double dt) {
        for (int i = 0; i < frames; ++i) engine.step(dt);
    }
};

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, KnownValues) {
    // OutExpo is 1 - 2^(-10t): 0.1 gives 1 - 1/2 and 0.5 gives 1 - 1/32 = 0.96875. At 1 the
    // formula alone would stop at about 0.999, so the end is exact by rule. InOutCubic is 4t^3 in
    // its first half, 4 * 0.25^3 = 0.0625, and the mirror image of that in its second.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::OutExpo, 0.1f, 0.5f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::OutExpo, 1.0f, 1.0f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::Punch, 0.0f, 0.0f},
        {Ease::Punch, 1.0f, 0.0f},          {Ease::OutBack, 1.0f, 1.0f},
        {Ease::Linear, 2.0f, 1.0f},  // beyond the end: clamped
    };
    for (const auto& c : cases)
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(EaseTest, PunchKicksTowardsTheTargetThenSwingsBack) {
    float peak = 0, lowest = 0;
    for (int i = 0; i <= 100; ++i) {
        float v = evaluateEase(Ease::Punch, i / 100.0f);
        peak = std::max(peak, v);
        lowest = std::min(lowest, v);
    }
    EXPECT_GT(peak, 0.85f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_LT(lowest, -0.3f);  // swings past rest, then settles
    EXPECT_GT(evaluateEase(Ease::Punch, 0.05f), 0.5f);
}

TEST_F(TweenServiceTest, ArmorBarFollowsTheExponentialEaseOutAndEndsExactlyAtTheTarget) {
    const float T = 5.0f;  // one armor level
    tweens.start(*owner, recording(1, 0, T));
    run(10, 0.1);  // one second
    ASSERT_EQ(steps.size(), 10u);
    // Running from 1 down to 0, the value is the share still to go, 2^(-10t/T): 2^-2 = 0.25 after
    // one second and 2^-6, about 0.016, after three.
    EXPECT_NEAR(steps.back(), std::exp2(-10.0f * 1.0f / T), 1e-4f);
    run(20, 0.1);
    EXPECT_NEAR(steps.back(), std::exp2(-10.0f * 3.0f / T), 1e-4f);
    // Six seconds in all, past the five of the tween. The last value must be exactly 0 and not the
    // curve's 2^-10, and the end is reported once although frames go on.
    run(30, 0.1);
    EXPECT_EQ(steps.back(), 0.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenServiceTest, CountingDurationsShrinkPerUnitAsTheChangeGrows) {
    struct Case {
        float from, to, seconds;
    };
    // The duration is the size of the change, in either direction, times a time per unit that
    // drops in bands. A slightly larger change can therefore be quicker: 5 * 0.1 = 0.5 s but 6 *
    // 0.08 = 0.48 s, and 200 * 0.005 = 1 s but 201 * 0.002 = 0.402 s.
    const Case cases[] = {{50, 150, 1.0f}, {0, 1000, 2.0f},  {100, 97, 0.3f},
                          {0, 5, 0.5f},    {0, 6, 0.48f},    {0, 16, 0.32f},
                          {0, 200, 1.0f},  {0, 201, 0.402f}, {42, 42, 0.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(countingDuration(c.from, c.to), c.seconds, 1e-4f) << c.from << " -> " << c.to;
}

TEST_F(TweenServiceTest, ZeroDurationLandsOnTheTargetAndEndsOnTheNextFrame) {
    // Equal values give a duration of zero. The tween must still report its target once and end,
    // so that code waiting for the end is not left hanging.
    tweens.start(*owner, recording(40, 40, countingDuration(40, 40)));
    run(1, 0.016);
    EXPECT_EQ(steps, std::vector<float>{40});
    EXPECT_EQ(ends, 1);
}

TEST_F(TweenServiceTest, TweenOfADestroyedOwnerStopsWithoutACall) {
    tweens.start(*owner, recording(0, 1, 1));
    run(2, 0.1);
    size_t before = steps.size();
    engine.destroyImmediate(owner);
    run(20, 0.1);
    EXPECT_EQ(steps.size(), before);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenServiceTest, TweenOfAComponentStopsOnceTheComponentIsGone) {
    struct Bar : Component {};
    auto* bar = owner->addComponent<Bar>();
    tweens.start(*bar, recording(0, 1, 1));
    engine.destroy(bar);
    run(1, 0.1);  // destruction is applied at the end of this frame
    // Counted only after the frame that applies the destruction, because the tween may still step
    // during it.
    size_t before = steps.size();
    run(20, 0.1);
    EXPECT_EQ(steps.size(), before);
    EXPECT_EQ(ends, 0);
}

TEST_F(TweenServiceTest, ScaledTweensWaitWhileFrozenAndRealTimeTweensRunOn) {
    TweenSpec real = recording(0, 1, 0.5f, Ease::Linear);
    real.realTime = true;
    int scaledSteps = 0;
    TweenSpec scaled = recording(0, 1, 0.5f, Ease::Linear);
    scaled.onStep = [&](float) { ++scaledSteps; };
    // Cleared so that ends counts the real-time tween alone.
    scaled.onEnd = nullptr;
    tweens.start(*owner, real);
    TweenId frozen = tweens.start(*owner, scaled);
    engine.time().timeScale = 0;
    // Five frames of 0.1 s cover the full half second, so the real-time tween finishes while the
    // scaled one has not moved on.
    run(5, 0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(steps.back(), 1.0f);
    EXPECT_TRUE(tweens.isRunning(frozen));
}

TEST_F(TweenServiceTest, StopAllSilencesOnlyThatOwner) {
    Object* other = engine.createObject("Other");
    tweens.start(*owner, recording(0, 1, 0.2f));
    int otherEnds = 0;
    TweenSpec spec;
    spec.duration = 0.2f;
    spec.onEnd = [&] { ++otherEnds; };
    tweens.start(*other, spec);
    // Stopped before the first frame, so this owner's tween makes no step and reports no end,
    // while the other's runs out as usual.
    tweens.stopAll(*owner);
    run(5, 0.1);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(otherEnds, 1);
}

TEST_F(TweenServiceTest, HandlersMayStartTheNextTweenAndStopTheirOwn) {
    TweenSpec first = recording(0, 1, 0.1f, Ease::Linear);
    // Starts a tween while the service is in the middle of running others, so its list must bear
    // additions during a step. Each of the two lasts one frame of 0.1 s and leaves one value,
    // hence {1, 2}.
    first.onEnd = [this] { tweens.start(*owner, recording(1, 2, 0.1f, Ease::Linear)); };
    tweens.start(*owner, first);
    TweenId selfStopping = 0;
    TweenSpec second;
    second.duration = 1;
    // The id is captured by reference because it is known only once start() has returned; the
    // handler first runs in a later frame.
    second.onStep = [&](float) { tweens.stop(selfStopping); };
    second.onEnd = [this] { ++ends; };
    selfStopping = tweens.start(*owner, second);
    run(3, 0.1);
    EXPECT_EQ(steps, (std::vector<float>{1, 2}));
    EXPECT_EQ(ends, 1);  // only the chained tween's end
    EXPECT_FALSE(tweens.isRunning(selfStopping));
}

TEST_F(TweenServiceTest, PunchRotationSwingsAboutTheAxisAndComesBackToRest) {
    owner->transform().setLocalEulerAngles({0, 30, 0});
    Quat rest = owner->transform().localRotation();
    tweens.punchRotation(*owner, {1, 0, 0}, 20, 2);
    // A tenth of the way through the punch is near its peak, so the tilt is more than half of the
    // 20 degrees, and the 30 degrees about y are untouched.
    run(2, 0.1);
    Vec3 mid = owner->transform().localEulerAngles();
    EXPECT_GT(mid.x, 10.0f);
    EXPECT_NEAR(mid.y, 30.0f, 1e-3f);
    // A second punch while the first runs starts again from the rest pose.
    tweens.punchRotation(*owner, {1, 0, 0}, 20, 2);
    // 2.5 s outlasts the second punch's two. Had that punch taken the tilted pose as its rest, the
    // owner would end up tilted.
    run(25, 0.1);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 when
    // the poses agree.
    EXPECT_NEAR(std::fabs(glm::dot(owner->transform().localRotation(), rest)), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace velkrin
