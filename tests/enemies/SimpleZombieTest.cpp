/*
 * Checks the simple zombie's health, from wounds through death to the removal of its body. Damage
 * arrives either through the head, which also counts head shots, or straight at the brain, and
 * both draw on the same 100 points. A death adds one kill to the mission's count and one to the
 * stored total.
 */
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "content/prefabs/EnemyPrefabs.h"
#include "enemies/AI_For_Zombie.h"
#include "enemies/HeadShoot.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "state/PrefKeys.h"

namespace velkrin {
namespace {

class SimpleZombieTest : public test::EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        PlayerPref::IsSoundOn = true;
        zombie = spawn(content::kZombieTemplates[0]);
        brain = zombie->getComponent<AI_For_Zombie>();
        head = zombie->getComponentInChildren<HeadShoot>();
        ASSERT_NE(head, nullptr);
    }
    Object* zombie = nullptr;
    AI_For_Zombie* brain = nullptr;
    HeadShoot* head = nullptr;
};

// The power goes from 100 to 70 to 0, with a head shot counted each time; the third hit finds a
// dead zombie and changes nothing.
TEST_F(SimpleZombieTest, EveryHeadHitOnTheLivingCountsAsAHeadShot) {
    head->HeadShotf(30);
    EXPECT_EQ(stat(keys::kTotalHeadShot), 1) << "not fatal, still a head shot";
    EXPECT_FLOAT_EQ(brain->Zombie_power, 70);
    head->HeadShotf(70);
    EXPECT_EQ(stat(keys::kTotalHeadShot), 2);
    head->HeadShotf(70);
    EXPECT_EQ(stat(keys::kTotalHeadShot), 2) << "the fallen body counts no more";
    EXPECT_EQ(PlayerPref::KillEnemy, 1);
}

TEST_F(SimpleZombieTest, WoundsFlinchWithOneHurtSoundThenDeathAndRemoval) {
    brain->ApplyDemange(20);
    EXPECT_EQ(brain->anim->currentStateName(), "hit");
    EXPECT_TRUE(brain->is_play_hurtsound);
    brain->ApplyDemange(20);
    EXPECT_FLOAT_EQ(brain->Zombie_power, 60);

    // The reference turns false once the body is destroyed, while the plain pointer could no
    // longer be used to ask.
    Ref<Object> body = zombie;
    int kills = stat(keys::kTotalKillsAllMissions);
    brain->ApplyDemange(60);
    std::string state = brain->anim->currentStateName();
    EXPECT_TRUE(state == "death1" || state == "death2") << state;
    EXPECT_TRUE(brain->Is_zombie_kill);
    EXPECT_FALSE(zombie->getComponent<CapsuleCollider>()->enabled());
    // A blow to the corpse must not count as a second kill.
    brain->ApplyDemange(60);
    EXPECT_EQ(PlayerPref::KillEnemy, 1);
    EXPECT_EQ(stat(keys::kTotalKillsAllMissions), kills + 1);
    // The checks at 2.9 and 3.1 seconds enclose a removal about three seconds after death.
    run(2.9);
    EXPECT_TRUE(body);
    run(0.2);
    EXPECT_FALSE(body);
}

}  // namespace
}  // namespace velkrin
