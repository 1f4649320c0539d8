/*
 * Sends one zombie after the player across the level's navigation mesh and checks that it strikes
 * a single time. The zombie is first aimed at a marker on its own starting spot and must switch to
 * the real player, who stands 12 m away. The health readings then follow in order: untouched after
 * one second, down by 10 once it has arrived, and the same three seconds later.
 */
#include <gtest/gtest.h>

#include "enemies/AI_For_Zombie.h"
#include "platform/nav/NavigationService.h"
#include "player/FPSPlayer.h"
#include "support/GameFixture.h"

#include "EnemyFixture.h"

namespace velkrin {
namespace {

class ZombieChaseTest : public test::EnemyFixture {};

TEST_F(ZombieChaseTest, ASimpleZombieHuntsThePlayerAndStrikesOnceWithinReach) {
    // Without a mesh to walk on the zombie could not arrive, and the later checks would fail for
    // the wrong reason.
    ASSERT_FALSE(engine->service<NavigationService>()->navMesh().empty());
    for (const char* others : {"Level01/Enemies", "Horde"})
        if (Object* o = engine->find(others)) engine->destroy(o);
    Object* start = engine->createObject("Start");
    start->transform().setPosition({0, 0, -30});
    Object* z = engine->instantiate("Zombie_Runner", start->transform().position(),
                                    math::fromEuler({0, 180, 0}));
    ASSERT_NE(z, nullptr);
    auto* zombie = z->getComponent<AI_For_Zombie>();
    zombie->Target = start;  // where a level aims it: the player's start
    Object* player = playerObject();
    player->transform().setPosition({0, 0, -18});
    auto* fps = player->getComponent<FPSPlayer>();
    frames(2);
    EXPECT_EQ(zombie->Target.get(), player);
    run(1);
    EXPECT_FLOAT_EQ(fps->hitPoints, 100) << "standing on the start is no strike at the player";
    run(12);
    EXPECT_EQ(zombie->behavior, "default");
    EXPECT_LE(glm::distance(z->transform().position(), player->transform().position()),
              2.5f)
        << "it strikes from 2 m";
    EXPECT_FLOAT_EQ(fps->hitPoints, 90);
    run(3);
    EXPECT_FLOAT_EQ(fps->hitPoints, 90);  // one strike in its life
}

}  // namespace
}  // namespace velkrin
