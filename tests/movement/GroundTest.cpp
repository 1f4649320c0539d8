/*
 * Checks how the player responds to what lies underfoot and beside it: the footstep clip chosen
 * from the ground's tag, the lean that a wall blocks, and the slope that stops a walk. Each test
 * builds its obstacle, settles, holds a button for a set time and compares public state with
 * positions.
 */
#include <algorithm>

#include "movement/MovementFixture.h"
#include "platform/math/Math.h"

namespace velkrin {
namespace {

using test::MovementTest;

bool contains(const Footsteps::Surface& s, const ClipRef& clip) {
    return std::find(s.clips.begin(), s.clips.end(), clip) != s.clips.end();
}

TEST_F(MovementTest, StepsSoundByTheGroundsTagAndNotAtAllWithSoundOff) {
    box({0, 0.05f, 6}, {4, 0.1f, 8}, "Wood");
    PlayerPref::IsSoundOn = false;
    settle();
    hold("Forward");
    seconds(1);
    EXPECT_EQ(steps->footStepClip, nullptr) << "sound is off";
    // Forward is still held, so the player goes on over the wood, which spans z 2 to 10, and the
    // next step picks a clip.
    PlayerPref::IsSoundOn = true;
    seconds(1.5);
    ASSERT_EQ(steps->materialType, "Wood");
    EXPECT_TRUE(contains(steps->wood, steps->footStepClip));
    EXPECT_EQ(walker->landfx, steps->woodLand);
}

TEST_F(MovementTest, LeaningLeansTheViewUnlessAWallIsInTheWay) {
    settle();
    Vec3 upright = camera->transform().position();
    hold("Lean Left");
    seconds(0.6);
    EXPECT_NEAR(walker->leanPos, -walker->leanDistance, 0.02f);
    EXPECT_NEAR(camera->transform().position().x, upright.x - walker->leanDistance, 0.05f);
    hold("Lean Left", false);
    seconds(0.6);
    EXPECT_NEAR(walker->leanPos, 0, 0.02f);
    // The wall's near face is at x = 0.9, within reach of a lean to the right but out of the way
    // of the earlier one to the left.
    box({1, 1, 0}, {0.2f, 2, 2});  // a wall just to the right
    hold("Lean Right");
    seconds(0.6);
    EXPECT_FLOAT_EQ(walker->leanAmt, 0);
}

TEST_F(MovementTest, ASlopeTooSteepToWalkUpStopsTheWalkButNotTheWayBack) {
    // A 50-degree ramp rising ahead from z = 2.
    Object* ramp = box({0, 0, 4}, {4, 0.2f, 8});
    // A negative angle about X tips the far end up.
    ramp->transform().setEulerAngles({-50, 0, 0});
    settle();
    hold("Forward");
    seconds(3);
    EXPECT_LT(feet().y, 1.0f);
    EXPECT_TRUE(walker->rayTooSteep);
    float stopped = feet().z;
    hold("Forward", false);
    hold("Back");
    seconds(1);
    EXPECT_LT(feet().z, stopped - 1.2f);
}

}  // namespace
}  // namespace velkrin
