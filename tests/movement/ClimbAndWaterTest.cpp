/*
 * Puts a live player into ladder, edge-climb and water volumes and reads the outcome from the
 * walker's state, the feet position and the hit points. A test places its volumes, steps the
 * engine while holding buttons or moving an object, and then checks. The climb fixture leaves its
 * ladder to the test that asks for it, while the water fixture sets its pool around the player
 * before the test body runs, so those dives begin with the first frames.
 */
#include "movement/MovementFixture.h"
#include "platform/physics/BoxCollider.h"
#include "scenery/EdgeClimbTrigger.h"
#include "scenery/EdgeClimbTriggerActivate.h"
#include "scenery/Ladder.h"
#include "scenery/WaterZone.h"

namespace velkrin {
namespace {

using test::MovementTest;

class ClimbTest : public MovementTest {
protected:
    /// A wall 6 m high at z = 2 with a ladder volume in front of it.
    void ladder() {
        // The wall's near face is at 2.2 - 0.2 = 2, and the ladder volume spans z 1.2 to 2, so a
        // player walking forward is inside it before touching the wall.
        box({0, 3, 2.2f}, {2, 6, 0.4f});
        trigger({0, 3, 1.6f}, {1.2f, 6.4f, 0.8f})->addComponent<Ladder>();
    }
    /// Raises the look's pitch by `degrees`.
    void lookUp(float degrees) {
        // Mouse travel is multiplied by the sensitivity in the look, so dividing here makes the
        // result come out in degrees.
        input->state().addAxisMotion("Mouse Y", degrees / look->sensitivityAmt);
        frames(1);
    }
};

TEST_F(ClimbTest, ForwardOnALadderClimbsAlongTheLookAndJumpIsBlockedAfterLeavingIt) {
    ladder();
    settle();
    lookUp(40);
    hold("Forward");
    seconds(1.5);
    EXPECT_TRUE(walker->climbing);
    EXPECT_TRUE(walker->hideWeapon) << "the gun is lowered for the climb";
    float low = feet().y;
    seconds(1.5);
    EXPECT_GT(feet().y, low + 0.8f);
    hold("Forward", false);
    float held = feet().y;
    seconds(1);
    EXPECT_NEAR(feet().y, held, 0.1f) << "letting go holds on";
    // Back off the ladder: a jump right after it is refused.
    hold("Back");
    seconds(0.6);
    hold("Back", false);
    ASSERT_FALSE(walker->climbing);
    EXPECT_FALSE(walker->jumpBtn);
}

TEST_F(ClimbTest, AnEdgeVolumeLiftsThePlayerOntoALedgeOnceUntilReArmed) {
    box({0, 0.5f, 8}, {4, 1, 12});  // a ledge 1 m high from z = 2, long enough to walk on
    // The volume ends at z = 2, where the ledge begins, so the player meets it just before the
    // step.
    Object* edge = trigger({0, 1, 1.6f}, {2, 2, 0.8f});
    edge->addComponent<EdgeClimbTrigger>();
    Object* rearm = trigger({0, 1, -4}, {2, 2, 1});
    rearm->addComponent<EdgeClimbTriggerActivate>()->triggerToActivate =
        edge->getComponent<BoxCollider>();
    settle();
    lookUp(30);
    hold("Forward");
    seconds(3);
    hold("Forward", false);
    seconds(0.5);
    EXPECT_NEAR(feet().y, 1, 0.05f) << "up on the ledge";
    EXPECT_GT(feet().z, 2.3f);
    EXPECT_FALSE(walker->climbing);
    EXPECT_FALSE(edge->getComponent<BoxCollider>()->enabled()) << "used up";
    // This drops the player inside the re-arming volume, which spans z -4.5 to -3.5, without
    // walking back through the edge volume.
    player->transform().setPosition({0, 0, -4});
    seconds(0.5);
    EXPECT_TRUE(edge->getComponent<BoxCollider>()->enabled()) << "armed again";
}

class WaterTest : public MovementTest {
protected:
    void SetUp() override {
        pool = trigger({0, 1.5f, 0}, {20, 3, 20});
        pool->addComponent<WaterZone>();
        player->transform().setPosition({0, 0, 0});
    }
    Object* pool = nullptr;
};

TEST_F(WaterTest, UnderWaterTheBreathRunsOutAndDrowningHurtsEveryTick) {
    seconds(0.5);
    ASSERT_TRUE(walker->holdingBreath);
    EXPECT_TRUE(walker->swimming);
    float dive = walker->diveStartTime;
    std::vector<float> hurtAt;
    float hp = fps->hitPoints;
    while (now() < dive + 21) {
        frames(1);
        // Comparing after each single frame times a loss to within 1/60 s, which is finer than the
        // 0.05 s allowed between two hits.
        if (fps->hitPoints < hp) hurtAt.push_back(now() - dive);
        hp = fps->hitPoints;
        hold("Crouch", true);  // stay down
    }
    ASSERT_GE(hurtAt.size(), 3u);
    EXPECT_NEAR(hurtAt[0], walker->holdBreathDuration, 0.1f);
    EXPECT_NEAR(hurtAt[1] - hurtAt[0], 1.75f, 0.05f);
    // The total loss must equal the number of drops times one tick's damage, so a doubled tick or
    // any other source of harm would show.
    EXPECT_NEAR(100 - fps->hitPoints, walker->drownDamage * static_cast<float>(hurtAt.size()),
                0.01f);
    EXPECT_TRUE(walker->drowning);
}

TEST_F(WaterTest, SurfacingAfterALongDiveEndsTheDrowning) {
    seconds(11);
    ASSERT_TRUE(walker->drowning);
    // Centred at -5 and 3 m high, the pool now tops out at -3.5, well below the floor.
    pool->transform().setPosition({0, -5, 0});  // the water is gone: the player is out
    seconds(0.5);
    EXPECT_FALSE(walker->holdingBreath);
    EXPECT_FALSE(walker->drowning);
    // Drowning was already set at 11 s with no hit points lost, so the state begins before the
    // first hurtful tick.
    EXPECT_FLOAT_EQ(fps->hitPoints, 100);
}

TEST_F(WaterTest, AFallIntoWaterDoesNoDamage) {
    pool->transform().setPosition({0, -1.5f, 0});
    box({0, -3.5f, 0}, {20, 1, 20});  // the pool's floor, 3 m down
    // The usual floor's top is level with the water's surface at y = 0 and would catch the player
    // before the water did.
    floor->setActive(false);
    player->transform().setPosition({0, 10, 0});
    seconds(4);
    EXPECT_FLOAT_EQ(fps->hitPoints, 100);
}

}  // namespace
}  // namespace velkrin
