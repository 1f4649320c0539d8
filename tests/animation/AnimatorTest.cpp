/*
 * Checks Animator and ClipPlayer by the angle they give to one child node, "Arm". The fixture's
 * scene builds a body with that arm and an Animator with two looping states, A turning towards 80
 * degrees and B towards -80, each over 2 s. Tests advance the engine in steps of 0.01 s, then
 * compare weights, normalised time and the arm's yaw with values worked out from the clip's
 * length.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "support/LogCapture.h"

namespace velkrin {
namespace {

/// A clip turning the node "Arm" about Y from 0 to `degrees` over `length` seconds.
std::shared_ptr<AnimationClip> turn(const char* name, float degrees, float length = 1,
                                    bool loop = true) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->rotate("Arm", 0, {0, 0, 0}).rotate("Arm", length, {0, degrees, 0});
    return clip;
}

float armYaw(Object* body) {
    float yaw = body->find("Arm")->transform().localEulerAngles().y;
    // Folds the angle into -180 to 180, so that a turn of -22 degrees read back as 338 compares as
    // -22.
    return yaw > 180 ? yaw - 360 : yaw;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.addService<AnimationSystem>();
        // The builder runs when the scene loads, so body and animator are null until the load call
        // below has done its work.
        engine.scenes().add("test", [this](SceneBuild& b) {
            body = b.engine().createObject("Body");
            b.engine().createObject("Arm", body);
            animator = body->addComponent<Animator>();
            animator->addState("A", turn("A", 80, 2));
            animator->addState("B", turn("B", -80, 2));
            animator->defaultState = "A";
        });
        engine.scenes().load("test");
    }
    void run(float seconds) {
        // Adding a half before the cut to int rounds to the nearest step, so a float just under a
        // whole count does not lose one.
        for (int i = 0; i < int(seconds * 100 + 0.5f); ++i) engine.step(0.01);
    }

    Engine engine;
    Object* body = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, CrossFadeMovesTheWeightsOverItsDuration) {
    run(0.2f);
    animator->crossFade("B", 0.5f);
    EXPECT_EQ(animator->currentStateName(), "B");
    run(0.25f);
    EXPECT_NEAR(animator->state("A")->weight, 0.5f, 0.03f);
    EXPECT_NEAR(animator->state("B")->weight, 0.5f, 0.03f);
    // With the 0.25 s before, this makes 0.55 s, past the 0.5 s fade, so A has dropped to weight 0
    // and stopped.
    run(0.3f);
    EXPECT_FLOAT_EQ(animator->state("A")->weight, 0.0f);
    EXPECT_FLOAT_EQ(animator->state("B")->weight, 1.0f);
    EXPECT_FALSE(animator->state("A")->playing);
    // B started at the fade and has run for 0.55 s of its 2 s: -80 * 0.275 degrees.
    EXPECT_NEAR(armYaw(body), -22.0f, 1.0f);
}

TEST_F(AnimatorTest, NormalisedTimeCountsPassesAndFollowsTheSpeed) {
    run(1.0f);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 0.01f);
    EXPECT_NEAR(armYaw(body), 40.0f, 1.0f);  // slerp halfway
    run(2.0f);
    // The whole part counts finished passes: 3 s of a 2 s clip is 1.5.
    EXPECT_NEAR(animator->normalizedTime(), 1.5f, 0.01f);
    animator->speed = 0.5f;
    run(1.0f);
    // One second at half speed adds 0.5 s of clip time, a quarter of its length.
    EXPECT_NEAR(animator->normalizedTime(), 1.75f, 0.01f);
    animator->play("B", 0, 0.25f);
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-4f);
}

TEST_F(AnimatorTest, AMissingStateIsLoggedAndChangesNothing) {
    test::LogCapture log;
    run(0.5f);
    animator->play("Nowhere");
    animator->crossFade("Nowhere", 0.2f);
    // Layer 3 holds no state A, so this must fail too. Time then stands at 0.6 s of 2, or 0.3; a
    // restart would have left it near 0.05.
    animator->play("A", 3);
    run(0.1f);
    EXPECT_TRUE(log.contains("no state \"Nowhere\""));
    EXPECT_EQ(animator->currentStateName(), "A");
    EXPECT_NEAR(animator->normalizedTime(), 0.3f, 0.01f);
}

TEST_F(AnimatorTest, AHigherLayerBlendsOverTheBaseByItsWeight) {
    auto fixed = std::make_shared<AnimationClip>("Fixed", 1, true);
    // A single key makes a constant pose, so the layer gives 60 degrees at whatever time it is
    // sampled. Half its weight over a base at 0 gives 30.
    fixed->rotate("Arm", 0, {0, 60, 0});
    animator->addState("Hold", fixed, 1);
    animator->play("Hold", 1);
    animator->setLayerWeight(1, 0.5f);
    animator->play("A", 0, 0);
    animator->speed = 0;  // base pose stays at 0 degrees
    run(0.05f);
    EXPECT_NEAR(armYaw(body), 30.0f, 0.5f);
    EXPECT_EQ(animator->currentStateName(1), "Hold");
}

TEST_F(AnimatorTest, ABooleanParameterTriggersItsTransition) {
    animator->addTransition({"A", "B", "back", true, 0.1f});
    run(0.1f);
    EXPECT_EQ(animator->currentStateName(), "A");
    animator->setBool("back", true);
    // Twice the 0.1 s fade, so B must have reached full weight.
    run(0.2f);
    EXPECT_TRUE(animator->getBool("back"));
    EXPECT_EQ(animator->currentStateName(), "B");
    EXPECT_FLOAT_EQ(animator->state("B")->weight, 1.0f);
}

class ClipPlayerTest : public AnimatorTest {};

TEST_F(ClipPlayerTest, PlaysClipsForwardsAndBackwardsAndHoldsTheEndOfAOneShot) {
    auto* player = body->addComponent<ClipPlayer>();
    // The Animator drives the same arm and would compete with the ClipPlayer for its pose.
    animator->setEnabled(false);
    player->addClip(turn("Swing", 90, 1, false));
    player->play("Swing");
    run(0.5f);
    EXPECT_NEAR(armYaw(body), 45.0f, 1.0f);
    run(1.0f);
    EXPECT_FALSE(player->isPlaying("Swing"));
    EXPECT_NEAR(armYaw(body), 90.0f, 0.5f);
    EXPECT_FLOAT_EQ((*player)["Swing"]->length(), 1.0f);

    (*player)["Swing"]->speed = -1;
    player->play("Swing");  // from the end, towards the start
    // A quarter second back from the end leaves 0.75 of the clip, and 0.75 * 90 is 67.5 degrees.
    run(0.25f);
    EXPECT_NEAR((*player)["Swing"]->normalizedTime(), 0.75f, 0.01f);
    EXPECT_NEAR(armYaw(body), 67.5f, 1.0f);
    EXPECT_FALSE(player->play("Missing"));
}

}  // namespace
}  // namespace velkrin
