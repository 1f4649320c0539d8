#include <gtest/gtest.h>

#include "enemies/AI_For_Zombie.h"
#include "platform/nav/NavigationService.h"
#include "player/FPSPlayer.h"
#include "support/GameFixture.h"

#include "EnemyFixture.h"

namespace velkrin {
namespace {

class ZombieChaseTest : public test::EnemyFixture {};

TEST_F(ZombieChaseTest, ASimpleZombieWalksToThePlayersStartAndStrikesOnce) {
    ASSERT_FALSE(engine->service<NavigationService>()->navMesh().empty());
    if (Object* others = engine->find("Level01/Enemies")) engine->destroy(others);
    Object* start = engine->createObject("Start");
    start->transform().setPosition({0, 0, -30});
    Object* z = engine->instantiate("Zombie_Runner", {0, 0, -22}, math::fromEuler({0, 180, 0}));
    ASSERT_NE(z, nullptr);
    auto* zombie = z->getComponent<AI_For_Zombie>();
    zombie->Target = start;
    auto* player = playerObject()->getComponent<FPSPlayer>();
    frames(2);
    float startDistance = zombie->TargetDistance;
    EXPECT_GT(startDistance, 7.0f);
    run(12);
    EXPECT_EQ(zombie->behavior, "default");
    EXPECT_LE(zombie->TargetDistance, AI_For_Zombie::kReach);
    EXPECT_FLOAT_EQ(player->hitPoints, 90);
    run(3);
    EXPECT_FLOAT_EQ(player->hitPoints, 90);  // one strike in its life
}

}  // namespace
}  // namespace velkrin
