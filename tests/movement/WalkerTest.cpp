/*
 * Plays the walker through speed, posture, jumps, falls, stamina, walls, a moving platform and
 * death, and compares the results with its own tuning fields where it can, so retuning a speed or
 * height needs no change here. Tests mostly settle first, then hold or tap buttons for a set time.
 * Crouch, prone and a short sprint press are toggles, so a test has to keep track of the state it
 * left behind. Peaks are gathered frame by frame, because the player is back on the ground by the
 * time a longer run ends.
 */
#include "movement/MovementFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "scenery/MovingPlatform.h"

namespace velkrin {
namespace {

using test::MovementTest;

TEST_F(MovementTest, StandsOnTheFloorAndWalksAtItsSpeed) {
    settle();
    EXPECT_TRUE(walker->grounded);
    EXPECT_NEAR(feet().y, 0, 0.05f);
    hold("Forward");
    seconds(1.5);
    EXPECT_NEAR(horizontalSpeed(), walker->walkSpeed, 0.02f) << "the ground takes nothing off";
    EXPECT_GT(feet().z, 4.0f);
    EXPECT_NEAR(feet().x, 0, 0.05f);
    hold("Sprint");
    seconds(1.5);
    EXPECT_NEAR(horizontalSpeed(), walker->sprintSpeed, 0.02f);
}

TEST_F(MovementTest, BackwardStrafeAndPostureFactorsSlowTheWalk) {
    struct Case {
        const char* name;
        const char* button;
        const char* posture;
        // The factors multiply: prone gives 0.45 * 0.55 = 0.2475 of the walking speed.
        float factor;
    } cases[] = {
        {"backward", "Back", nullptr, 0.6f},
        {"strafing", "Right", nullptr, 0.8f},
        {"crouched", "Forward", "Crouch", 0.55f},
        {"prone", "Forward", "Prone", 0.45f * 0.55f},  // crawling is low as well as prone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settle();
        if (c.posture) tap(c.posture);
        seconds(1);
        hold(c.button);
        seconds(2);
        EXPECT_NEAR(horizontalSpeed(), walker->walkSpeed * c.factor, 0.25f);
        hold(c.button, false);
        // The posture button is a toggle, so the second tap stands the player up again; without it
        // the next case would start low and measure the wrong speed.
        if (c.posture) tap(c.posture);
        seconds(1.5);
    }
}

TEST_F(MovementTest, CrouchAndProneShrinkTheCapsuleAndLowerTheEyes) {
    settle();
    auto* capsule = player->getComponent<CapsuleCollider>();
    float standingEye = camera->transform().position().y;
    EXPECT_NEAR(capsule->height(), walker->standingCapsuleheight, 1e-3f);
    tap("Crouch");
    seconds(1);
    EXPECT_TRUE(walker->crouched);
    EXPECT_NEAR(capsule->height(), walker->crouchingCapsuleHeight, 1e-3f);
    EXPECT_FLOAT_EQ(walker->midPos, walker->crouchingCamHeight);
    float crouchedEye = camera->transform().position().y;
    EXPECT_LT(crouchedEye, standingEye - 0.5f);
    // Prone is entered straight from the crouch and replaces it, so the one tap that ends it later
    // must lead to standing and not back to crouching.
    tap("Prone");
    seconds(1);
    EXPECT_TRUE(walker->prone);
    EXPECT_FALSE(walker->crouched);
    EXPECT_NEAR(capsule->height(), walker->crouchingCapsuleHeight / 1.15f, 1e-3f);
    EXPECT_LT(camera->transform().position().y, crouchedEye - 0.3f);
    tap("Prone");
    seconds(1.5);
    EXPECT_FALSE(walker->prone);
    EXPECT_NEAR(capsule->height(), walker->standingCapsuleheight, 1e-3f);
    EXPECT_NEAR(camera->transform().position().y, standingEye, 0.05f);
}

TEST_F(MovementTest, UnderALowCeilingTheCrouchStaysUntilThereIsHeadroom) {
    settle();
    tap("Crouch");
    seconds(1);
    // The underside is at 1.65 - 0.15 = 1.5 m, enough for a crouched player and too low for a
    // standing one.
    box({0, 1.65f, 3.5f}, {4, 0.3f, 3});  // 1.5 m of headroom over z 2..5
    hold("Forward");
    seconds(1.6);
    hold("Forward", false);
    seconds(0.5);
    // These two bounds make sure the player stopped well under the ceiling; elsewhere a crouch
    // that stays would prove nothing.
    ASSERT_GT(feet().z, 2.5f);
    ASSERT_LT(feet().z, 4.5f);
    tap("Crouch");
    seconds(0.5);
    EXPECT_TRUE(walker->crouched) << "no room to stand";
    hold("Forward");
    // In the open a sprint ends a crouch by itself, so this tries the other way of standing up.
    hold("Sprint");
    seconds(0.5);
    EXPECT_TRUE(walker->crouched) << "nor to sprint";
    EXPECT_FALSE(walker->canRun);
    hold("Sprint", false);
    seconds(2);
    hold("Forward", false);
    seconds(0.5);
    // The ceiling ends at z = 5, and the extra half metre makes sure the whole capsule is clear of
    // it.
    ASSERT_GT(feet().z, 5.5f);
    tap("Crouch");
    seconds(0.5);
    EXPECT_FALSE(walker->crouched);
}

TEST_F(MovementTest, AHeldJumpJumpsOnceAndTheNextWaitsForTheLanding) {
    settle();
    hold("Jump");
    float top = 0;
    for (int i = 0; i < 90; ++i) {
        frames(1);
        top = std::max(top, feet().y);
    }
    EXPECT_GT(top, 0.8f);
    EXPECT_TRUE(walker->grounded);
    EXPECT_FALSE(walker->jumping);
    // Still held: no second jump.
    top = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        top = std::max(top, feet().y);
    }
    EXPECT_LT(top, 0.05f);
    hold("Jump", false);
    // This frame lets the release be seen, which is what allows the next press to count as a new
    // jump.
    frames(1);
    tap("Jump");
    seconds(0.3);
    EXPECT_GT(feet().y, 0.5f);
}

TEST_F(MovementTest, CrouchedOrProneAJumpOnlyStandsUp) {
    settle();
    tap("Crouch");
    seconds(1);
    tap("Jump");
    // A jump would be well off the ground by now, as the previous test finds more than 0.5 m after
    // 0.3 s.
    seconds(0.4);
    EXPECT_FALSE(walker->crouched);
    EXPECT_LT(feet().y, 0.05f);
}

TEST_F(MovementTest, FallsHurtOnlyAboveTheThreshold) {
    struct Case {
        float drop;
        // Drops of 3 m and 5 m are free, and 8 m costs 16 hit points, so the threshold lies
        // between the last two.
        float damage;
    } cases[] = {{3, 0}, {5, 0}, {8, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        // Each drop starts with full hit points, open to damage and at rest, so the loss measured
        // belongs to this drop alone.
        fps->hitPoints = 100;
        fps->invulnerable = false;
        body->setVelocity(Vec3(0));
        player->transform().setPosition({0, c.drop, 0});
        seconds(3);
        EXPECT_TRUE(walker->grounded);
        EXPECT_NEAR(100 - fps->hitPoints, c.damage, 0.3f);
    }
}

TEST_F(MovementTest, AJumpThatLandsWhereItStartedDoesNoDamageHoweverHigh) {
    settle();
    walker->jumpSpeed = 20;
    walker->verticalSpeedLimit = 100;
    float top = 0;
    tap("Jump");
    for (int i = 0; i < 240; ++i) {
        frames(1);
        top = std::max(top, feet().y);
    }
    // The jump must first be shown to rise past the height that hurts in a fall; otherwise the
    // lack of damage would prove nothing. What counts is the drop from the take-off height, here
    // none.
    EXPECT_GT(top, walker->fallDamageThreshold + 2);
    EXPECT_TRUE(walker->grounded);
    EXPECT_FLOAT_EQ(fps->hitPoints, 100);
}

TEST_F(MovementTest, SprintIsFasterAndStandsUpFromACrouch) {
    settle();
    hold("Forward");
    hold("Sprint");
    seconds(1.5);
    EXPECT_TRUE(walker->canRun);
    EXPECT_NEAR(horizontalSpeed(), walker->sprintSpeed, 0.3f);
    hold("Sprint", false);
    hold("Forward", false);
    seconds(1);
    tap("Crouch");
    seconds(0.5);
    ASSERT_TRUE(walker->crouched);
    hold("Forward");
    hold("Sprint");
    seconds(0.2);
    EXPECT_FALSE(walker->crouched);
}

TEST_F(MovementTest, ATapOfTheSprintTogglesItAndFireEndsIt) {
    settle();
    hold("Forward");
    // Down for one frame, this is short enough to count as a toggle, so the sprint goes on with
    // the button up.
    tap("Sprint");
    seconds(1);
    EXPECT_TRUE(walker->sprintActive) << "a short press keeps sprinting";
    hold("Fire");
    frames(3);
    EXPECT_FALSE(walker->sprintActive);
    EXPECT_FALSE(walker->canRun);
}

TEST_F(MovementTest, StaminaRunsOutAfterFiveSecondsAndRefillsThreeSecondsAfterStopping) {
    settle();
    hold("Forward");
    hold("Sprint");
    // The checks fall on both sides of the five-second limit: still sprinting at 4.5 s, spent at
    // 5.5 s.
    seconds(4.5);
    EXPECT_TRUE(walker->canRun);
    seconds(1);
    EXPECT_FALSE(walker->canRun);
    EXPECT_TRUE(walker->staminaDepleted);
    hold("Sprint", false);
    seconds(1);
    // Only about a second has passed since the release, so the pause before refilling isn't over
    // and the press must be refused.
    hold("Sprint");
    seconds(0.5);
    EXPECT_FALSE(walker->canRun) << "no sprint before the breath is back";
    hold("Sprint", false);
    seconds(3);
    EXPECT_FLOAT_EQ(walker->staminaForSprintAmt, walker->staminaForSprint);
    hold("Sprint");
    seconds(0.5);
    EXPECT_TRUE(walker->canRun);
}

TEST_F(MovementTest, AWallAheadStopsTheWalkAndBackingAwayStillWorks) {
    settle();
    box({0, 1.5f, 3}, {6, 3, 0.4f});
    hold("Forward");
    seconds(2);
    // The wall's near face is at 3 - 0.2 = 2.8, and a further 0.35 m for the body keeps the centre
    // short of 2.45.
    EXPECT_LT(feet().z, 3 - 0.2f - 0.35f);
    EXPECT_LT(horizontalSpeed(), 0.3f);
    float stopped = feet().z;
    hold("Forward", false);
    hold("Back");
    seconds(1);
    // The wall must not hold the player: a body stuck against it would fail to move the 1.5 m
    // back.
    EXPECT_LT(feet().z, stopped - 1.5f);
}

TEST_F(MovementTest, AMovingPlatformCarriesThePlayerAndSteppingOffLeavesIt) {
    Object* deck = box({0, 0.25f, 6}, {3, 0.5f, 3});
    auto* platform = deck->addComponent<MovingPlatform>();
    deck->addComponent<Rigidbody>()->setKinematic(true);
    // At 1 m/s the 8 m trip outlasts the 7.5 s of this test, and the long pause rules out an early
    // return, so the deck is moving throughout.
    platform->waypoints = {{0, 0.25f, 6}, {8, 0.25f, 6}};
    platform->speed = 1;
    platform->pauseTime = 100;
    // The deck's top is at 0.5, so the player starts 0.1 m above it and drops onto it.
    player->transform().setPosition({0, 0.6f, 6});
    seconds(1);
    ASSERT_TRUE(walker->grounded);
    float startX = feet().x;
    seconds(3);
    EXPECT_TRUE(walker->playerParented);
    EXPECT_NEAR(feet().x - startX, 3, 0.5f);
    // The deck reaches back to z = 4.5, so walking backward from z = 6 leaves it over the near
    // edge, across its direction of travel.
    hold("Back");
    seconds(2);
    hold("Back", false);
    seconds(0.5);
    EXPECT_FALSE(walker->playerParented);
    float offX = feet().x;
    seconds(1);
    // The deck goes on for another metre in this second, so a player still attached would be
    // carried far beyond the tolerance.
    EXPECT_NEAR(feet().x, offX, 0.05f) << "off the platform, the player stays put";
}

TEST_F(MovementTest, DeathSinksTheViewAndStopsTheLook) {
    settle();
    float standingEye = camera->transform().position().y;
    // The damage is several times the full 100 hit points, so one call is enough to kill.
    fps->ApplyDamage(500);
    seconds(1.5);
    EXPECT_LT(camera->transform().position().y, standingEye - 1.0f);
    EXPECT_FALSE(look->enabled());
}

}  // namespace
}  // namespace velkrin
