/*
 * Loads the complete course scene and plays it through the input service, checking that the player
 * and the weapon animation work together there and not just in a hand-built world. Each test
 * loads, runs a second so the player comes to rest, looks up objects by name, then sets buttons
 * and runs on. Buttons stay down until they are cleared, so a later phase of a test inherits what
 * an earlier one pressed.
 */
#include "platform/animation/ClipPlayer.h"
#include "platform/input/InputService.h"
#include "player/FPSRigidBodyWalker.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

class CourseSceneTest : public test::GameFixture {};

TEST_F(CourseSceneTest, ThePlayerStandsInTheCourseAndClimbsItsLadder) {
    load("course");
    run(1);
    Object* player = engine->find("FPS Player");
    auto* walker = player->getComponent<FPSRigidBodyWalker>();
    ASSERT_TRUE(walker->grounded);
    EXPECT_NEAR(player->transform().position().y, 0, 0.05f);
    // The ladder stands at x = -8 against the wall at z = 22.
    player->transform().setPosition({-8, 0, 20});
    InputState& input = engine->service<InputService>()->state();
    input.addAxisMotion("Mouse Y", 10);  // look up
    input.setButton("Forward", true);
    run(3);
    EXPECT_TRUE(walker->climbing);
    EXPECT_GT(player->transform().position().y, 1.0f);
}

/// Walking nods the weapon pivot at each step; sprinting swings the gun down and across, and
/// it comes back to rest once the sprint ends.
TEST_F(CourseSceneTest, WalkingNodsTheGunAndSprintingSwingsItAwayUntilTheSprintEnds) {
    load("course");
    run(1);
    Object* pivot = engine->find("WeaponPivot");
    Object* pose = engine->find("SprintPose");
    ASSERT_TRUE(pivot && pose);
    // The angle of a rotation is 2 * acos(|w|), so w = 0.976 gives about 25 degrees. Taking the
    // absolute value treats a quaternion and its negative as the same turn, and the cap at 1 keeps
    // rounding error from making acos return NaN.
    auto turnedBy = [](const Object* o) {
        return math::degrees(2 *
                             std::acos(std::min(1.0f, std::abs(o->transform().localRotation().w))));
    };
    InputState& input = engine->service<InputService>()->state();
    input.setButton("Forward", true);
    bool nodded = false;
    // The nod comes and goes with each step, so it is sampled on every frame for 1.5 s; a single
    // reading could fall between two nods.
    for (int i = 0; i < 90; ++i) {
        run(1.0 / 60);
        nodded |= pivot->getComponent<ClipPlayer>()->isPlaying("WeaponPivotVert") &&
                  turnedBy(pivot) > 0.3f;
    }
    EXPECT_TRUE(nodded);
    EXPECT_LT(turnedBy(pose), 0.1f) << "walking keeps the gun up";

    input.setButton("Sprint", true);
    run(1);
    EXPECT_GT(turnedBy(pose), 25) << "sprinting swings the gun away";
    EXPECT_LT(pose->transform().localPosition().y, -0.02f);

    input.setButton("Sprint", false);
    input.setButton("Forward", false);
    run(1);
    EXPECT_LT(turnedBy(pose), 0.1f) << "the gun comes back";
}

}  // namespace
}  // namespace velkrin
