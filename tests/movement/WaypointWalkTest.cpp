#include <vector>

#include "movement/MovementFixture.h"

namespace velkrin {
namespace {

/// Walks a course the way a player would: turning the mouse toward the next waypoint and
/// holding "Forward" (sprinting on the long straights), past a wall, over a curb and
/// under a beam that needs a crouch.
class WaypointWalkTest : public test::MovementTest {
protected:
    /// Steers toward `goal` for at most `limit` seconds; true once within reach.
    bool walkTo(const Vec3& goal, double limit, bool sprint) {
        for (int frame = 0; frame < static_cast<int>(limit * 60); ++frame) {
            Vec3 to = goal - feet();
            to.y = 0;
            if (glm::length(to) < 0.5f) return true;
            float want = math::degrees(std::atan2(to.x, to.z));
            float error = math::deltaAngle(rig->transform().eulerAngles().y, want);
            input->state().addAxisMotion("Mouse X", std::clamp(error * 0.05f, -3.0f, 3.0f));
            hold("Forward", std::abs(error) < 45);
            hold("Sprint", sprint && std::abs(error) < 10);
            frames(1);
        }
        return false;
    }
};

TEST_F(WaypointWalkTest, ScriptedInputWalksTheCourseToItsEnd) {
    box({0, 1, 6}, {6, 2, 0.4f});          // a wall across the way
    box({-8, 0.075f, 12}, {6, 0.15f, 4});  // a curb to step onto
    box({-8, 1.55f, 20}, {3, 0.3f, 1});    // a beam 1.4 m over the ground
    settle();
    struct Leg {
        Vec3 to;
        bool sprint;
        bool crouch;
    };
    std::vector<Leg> course = {{{0, 0, 3}, false, false},  {{-5, 0, 4}, false, false},
                               {{-8, 0, 12}, true, false}, {{-8, 0, 17}, false, false},
                               {{-8, 0, 23}, false, true}, {{0, 0, 30}, true, false}};
    for (const Leg& leg : course) {
        SCOPED_TRACE(leg.to.z);
        if (leg.crouch != walker->crouched) tap("Crouch");
        ASSERT_TRUE(walkTo(leg.to, 15, leg.sprint));
    }
    EXPECT_LT(glm::distance(feet(), Vec3(0, 0, 30)), 0.6f);
    EXPECT_FLOAT_EQ(fps->hitPoints, 100);
}

}  // namespace
}  // namespace velkrin
