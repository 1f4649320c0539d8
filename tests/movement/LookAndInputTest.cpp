/*
 * Follows input from raw buttons, sticks and mouse travel to the flags on the input component and
 * the rotation of the camera rig. A value is written into the input state, takes effect at the
 * next frame, and is then read back; turns are given about half a second more, because the look
 * eases toward its target. Sensitivity and zoom come from global preferences, which the look reads
 * again as frames pass, so a change needs one frame before it can be checked.
 */
#include "movement/MovementFixture.h"

namespace velkrin {
namespace {

using test::MovementTest;

// Measuring the difference from 0 gives a signed angle, so a view slightly left of ahead reads as
// a small negative number and not as nearly 360.
float yawOf(const Object& o) {
    return math::deltaAngle(0, o.transform().eulerAngles().y);
}
// The sign is flipped so that looking up is positive, which is how maximumY counts.
float pitchOf(const Object& o) {
    return -math::deltaAngle(0, o.transform().eulerAngles().x);
}

TEST(ScopeSensitivity, AStrongerZoomTurnsSlower) {
    // Steps are checked on both sides of their boundary, for example 4 gives 0.1 and 5 gives 0.2,
    // so a limit that moves by one is caught.
    struct Case {
        int fov;
        float sensitivity;
    } cases[] = {{1, 0.1f},  {4, 0.1f},  {5, 0.2f},  {8, 0.2f},  {9, 0.3f},  {13, 0.3f},
                 {14, 0.4f}, {15, 0.5f}, {16, 0.6f}, {17, 0.7f}, {18, 0.7f}, {19, 0.8f},
                 {21, 0.8f}, {22, 0.9f}, {24, 0.9f}, {25, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SmoothMouseLook::scopeSensitivity(c.fov), c.sensitivity) << c.fov;
    // A negative result is a signal and not a sensitivity: it tells the look to keep the value it
    // has.
    EXPECT_LT(SmoothMouseLook::scopeSensitivity(26), 0) << "above 25 nothing changes";
}

TEST_F(MovementTest, TheSettingAddsToTheSensitivityAndTheScopeReplacesIt) {
    PlayerPref::Sensitivity = 2;
    frames(1);
    EXPECT_FLOAT_EQ(look->sensitivityAmt, 6);
    PlayerPref::IsZoom = true;
    PlayerPref::Fov = 15;
    frames(1);
    EXPECT_FLOAT_EQ(look->sensitivityAmt, 0.5f);
    PlayerPref::Fov = 40;
    frames(1);
    EXPECT_FLOAT_EQ(look->sensitivityAmt, 0.5f) << "a wide scope keeps the last value";
    PlayerPref::IsZoom = false;
    frames(1);
    EXPECT_FLOAT_EQ(look->sensitivityAmt, 6);
}

TEST_F(MovementTest, TheLookIsFrozenUntilTheMissionGivesTheHeading) {
    // The fixture has already given a heading, so the flag is cleared to return to the waiting
    // state.
    look->setangle = false;
    float before = yawOf(*rig);
    for (int i = 0; i < 10; ++i) {
        turn(5);
        frames(1);
    }
    EXPECT_FLOAT_EQ(yawOf(*rig), before);
    look->setrotation(90);
    frames(1);
    // The 50 degrees of turning asked for during the freeze must be dropped; if they were stored,
    // the yaw would not be 90 here.
    EXPECT_NEAR(yawOf(*rig), 90, 0.5f) << "the heading is taken at once";
    for (int i = 0; i < 10; ++i) {
        turn(2);
        frames(1);
    }
    seconds(0.5);
    // Ten turns of 2 degrees on top of 90 make 110.
    EXPECT_NEAR(yawOf(*rig), 110, 1);
}

TEST_F(MovementTest, MouseLookHasNoAccelerationAndStopsAtItsLimits) {
    // The same mouse travel turns the view as far, slowly or in one flick.
    for (int i = 0; i < 20; ++i) {
        input->state().addAxisMotion("Mouse X", 0.5f);
        frames(1);
    }
    seconds(0.5);
    float slow = yawOf(*rig);
    // The slow part added 20 * 0.5 = 10 units, so a flick of -10 must bring the view back to 0;
    // with acceleration it would overshoot.
    input->state().addAxisMotion("Mouse X", -10);
    frames(1);
    seconds(0.5);
    EXPECT_NEAR(slow, 10 * look->sensitivityAmt, 0.5f);
    EXPECT_NEAR(yawOf(*rig), 0, 0.5f);
    look->minimumX = -30;
    look->maximumX = 30;
    // 30 frames of 5 units are 150 units on each axis, far beyond either limit, so the view must
    // end exactly at the clamps.
    for (int i = 0; i < 30; ++i) {
        input->state().addAxisMotion("Mouse X", 5);
        input->state().addAxisMotion("Mouse Y", 5);
        frames(1);
    }
    seconds(0.5);
    EXPECT_NEAR(yawOf(*rig), 30, 0.5f);
    EXPECT_NEAR(pitchOf(*rig), look->maximumY, 0.5f);
}

TEST_F(MovementTest, TheGamepadLookStickHasADeadZoneAndASquaredResponse) {
    stick("Joystick Look X", 0.1f);
    seconds(0.5);
    EXPECT_NEAR(yawOf(*rig), 0, 1e-3f) << "inside the dead zone";
    // With a dead zone of 0.15, (0.575 - 0.15) / 0.85 = 0.5, and squaring that gives the expected
    // 0.25.
    stick("Joystick Look X", 0.575f);  // halfway out of the dead zone
    frames(1);
    EXPECT_NEAR(flags->lookX, 0.25f, 0.02f);
    stick("Joystick Look X", 1);
    frames(1);
    EXPECT_NEAR(flags->lookX, 1, 0.02f);
}

TEST_F(MovementTest, PressFlagsLastOneFrameAndHoldsUntilRelease) {
    struct Case {
        const char* button;
        bool InputControl::*press;
        bool InputControl::*held;
    } cases[] = {{"Jump", &InputControl::jumpPress, &InputControl::jumpHold},
                 {"Fire", &InputControl::firePress, &InputControl::fireHold},
                 {"Zoom", &InputControl::zoomPress, &InputControl::zoomHold}};
    // The first frame after a press shows both flags, the second just the hold, and the frame
    // after release neither, so each case leaves its button up for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        hold(c.button);
        frames(1);
        EXPECT_TRUE(flags->*c.press);
        EXPECT_TRUE(flags->*c.held);
        frames(1);
        EXPECT_FALSE(flags->*c.press);
        EXPECT_TRUE(flags->*c.held);
        hold(c.button, false);
        frames(1);
        EXPECT_FALSE(flags->*c.held);
    }
}

TEST_F(MovementTest, MoveButtonsAndTheStickMakeTheMoveAxes) {
    hold("Left");
    hold("Forward");
    frames(1);
    EXPECT_FLOAT_EQ(flags->moveX, -1);
    EXPECT_FLOAT_EQ(flags->moveY, 1);
    hold("Right");
    frames(1);
    EXPECT_FLOAT_EQ(flags->moveX, 0) << "both sides held cancel";
    hold("Left", false);
    hold("Right", false);
    hold("Forward", false);
    // A fifth of the stick past the dead zone is full speed; only a nearly full push sprints.
    stick("Joystick Move Y", 0.32f);
    frames(1);
    EXPECT_FLOAT_EQ(flags->moveY, 1);
    EXPECT_FALSE(flags->sprintHold);
    stick("Joystick Move Y", 0.97f);
    frames(1);
    EXPECT_TRUE(flags->sprintHold);
}

TEST_F(MovementTest, TheUseButtonGivesOneShortPulsePerSecond) {
    hold("Use");
    frames(1);
    hold("Use", false);
    // Releasing the button doesn't clear the flag by itself, as no frame has run since the press
    // was read.
    EXPECT_TRUE(flags->usePress);
    seconds(0.1);
    EXPECT_FALSE(flags->usePress);
    EXPECT_TRUE(flags->usePressUp);
    // Calling pickup directly asks for a pulse without the button. It is refused now, about 0.1 s
    // after the first pulse, and accepted once the further 1.1 s have passed.
    flags->pickup();
    EXPECT_FALSE(flags->usePress) << "ignored while re-arming";
    seconds(1.1);
    flags->pickup();
    EXPECT_TRUE(flags->usePress);
}

}  // namespace
}  // namespace velkrin
