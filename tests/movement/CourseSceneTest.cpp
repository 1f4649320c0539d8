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

}  // namespace
}  // namespace velkrin
