/*
 * Feeds made-up input events through the event hub, steps the engine a frame at a time and reads
 * the resulting buttons and axes. Keys, mouse, controller and touch all end in one shared input
 * state, so the tests also cover how the sources overlap and who lets go when a menu or an ad
 * takes over. An event has no effect until the next frame, whereas changes to the pointer made on
 * the service can show at once. The touch tests need the window size sent first, as they aim at
 * the positions of the controls on the screen.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/input/InputService.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiService.h"

namespace velkrin {
namespace {

using Type = InputEvent::Type;

// A bare engine with just the hub and the input service. The engine holds both services; the two
// pointers merely refer to them and last as long as the scene does.
class InputScene {
public:
    // Overrides must be given here, because the service gets its settings when it is created.
    explicit InputScene(std::map<std::string, std::string> bindings = {}) {
        Settings settings;
        settings.keyBindings = std::move(bindings);
        hub = &engine.addService<EventHub>();
        input = &engine.addService<InputService>(settings);
    }
    void send(Type type, std::string name = "", float x = 0, float y = 0, float dx = 0,
              float dy = 0, long long id = 0) {
        InputEvent e;
        e.type = type;
        e.name = std::move(name);
        e.x = x;
        e.y = y;
        e.dx = dx;
        e.dy = dy;
        // Controller axes carry their reading in value, so send(ControllerAxis, "rightx", 0.5f)
        // passes it in the place of x.
        e.value = x;
        e.id = id;
        hub->push(e);
    }
    void frame() { engine.step(1.0 / 60); }
    InputState& state() { return input->state(); }

    Engine engine;
    EventHub* hub;
    InputService* input;
};

// Walks one key through press, hold and release: down is true for the first frame only, held lasts
// until the release, and up is true for one frame.
TEST(InputServiceTest, KeyPressIsPressedForOneFrameAndHeldUntilRelease) {
    InputScene s;
    s.send(Type::KeyDown, "R");
    s.frame();
    EXPECT_TRUE(s.state().getButtonDown("Reload"));
    EXPECT_TRUE(s.state().getButton("Reload"));
    // The third field marks the event as the keyboard's own repeat of a held key, which must not
    // count as a new press.
    InputEvent repeat{Type::KeyDown, "R", true};
    s.hub->push(repeat);
    s.frame();
    EXPECT_FALSE(s.state().getButtonDown("Reload"));
    EXPECT_TRUE(s.state().getButton("Reload"));
    s.send(Type::KeyUp, "R");
    s.frame();
    EXPECT_TRUE(s.state().getButtonUp("Reload"));
    EXPECT_FALSE(s.state().getButton("Reload"));
    s.frame();
    EXPECT_FALSE(s.state().getButtonUp("Reload"));

    // A tap shorter than a frame is held for that frame, so that a trigger read as "held"
    // fires on a quick click, and released in the next.
    s.send(Type::KeyDown, "Space");
    s.send(Type::KeyUp, "Space");
    s.frame();
    EXPECT_TRUE(s.state().getButtonDown("Jump"));
    EXPECT_TRUE(s.state().getButton("Jump"));
    EXPECT_FALSE(s.state().getButtonUp("Jump"));
    s.frame();
    EXPECT_FALSE(s.state().getButtonDown("Jump"));
    EXPECT_FALSE(s.state().getButton("Jump"));
    EXPECT_TRUE(s.state().getButtonUp("Jump"));
    s.frame();
    EXPECT_FALSE(s.state().getButtonUp("Jump"));
}

// Covers three kinds of override: another key, a list of two keys and an empty text that leaves
// the action with no key. The keys are sent in a different letter case from the settings, so
// matching must ignore case.
TEST(InputServiceTest, BindingsFromTheSettingsFileReplaceTheDefaults) {
    InputScene s({{"Fire", "Left Ctrl"}, {"Reload", "t, Y"}, {"Jump", ""}});
    s.input->setPointerReleased(false);
    // The mouse button is pressed both as a key name and as a mouse event, and neither is released
    // later, so Fire going false with Left Ctrl shows that the default is gone.
    for (const char* key : {"Left Ctrl", "T", "y", "Space", "Mouse Left"})
        s.send(Type::KeyDown, key);
    s.send(Type::MouseDown, "Mouse Left");
    s.frame();
    EXPECT_TRUE(s.state().getButton("Fire"));
    EXPECT_TRUE(s.state().getButton("Reload"));
    EXPECT_FALSE(s.state().getButton("Jump"));
    s.send(Type::KeyUp, "Left Ctrl");
    s.frame();
    EXPECT_FALSE(s.state().getButton("Fire"));  // the mouse button no longer fires
    s.send(Type::KeyUp, "T");
    s.frame();
    EXPECT_TRUE(s.state().getButton("Reload"));  // Y still holds it
}

// A settings file may hold any number of bindings: each is bound once, and building the
// table does not slow down with every action already bound to the key.
TEST(KeyBindingsTest, ManyActionsOnOneKeyAreEachBoundOnce) {
    std::map<std::string, std::string> overrides;
    // Three spellings of the same key, differing in case and spaces, must come down to a single
    // binding per action.
    for (int i = 0; i < 100000; ++i) overrides["Action " + std::to_string(i)] = "W, w ,W";
    KeyBindings bindings(overrides);
    const auto& actions = bindings.actionsFor("W");
    EXPECT_EQ(actions.size(), 100000u + 1);  // and the default "Forward"
    // A set drops duplicates, so equal sizes mean that no action is listed twice.
    EXPECT_EQ(std::set<std::string>(actions.begin(), actions.end()).size(), actions.size());
}

// Runs the same movement and click twice, first with the pointer free and then with it held, and
// only the second may turn the view or fire.
TEST(InputServiceTest, MouseTurnsTheViewOnlyWhileThePointerIsHeld) {
    InputScene s;
    s.send(Type::MouseMove, "", 0, 0, 10, -4);
    s.send(Type::MouseDown, "Mouse Left");
    s.frame();
    EXPECT_EQ(s.state().getAxis("Mouse X"), 0.0f);  // the pointer starts free for the menus
    EXPECT_FALSE(s.state().getButton("Fire"));

    s.input->setPointerReleased(false);
    s.send(Type::MouseMove, "", 0, 0, 10, -4);
    s.send(Type::MouseMove, "", 0, 0, 5, 0);
    s.send(Type::MouseWheel, "", 0, 0, 0, 1);
    s.send(Type::MouseDown, "Mouse Left");
    s.frame();
    // Movements within a frame add up before they are scaled: 10 + 5 = 15 gives 1.5. Vertically
    // the sign turns as well, so -4 gives 0.4.
    EXPECT_FLOAT_EQ(s.state().getAxis("Mouse X"), 1.5f);
    EXPECT_FLOAT_EQ(s.state().getAxis("Mouse Y"), 0.4f);  // moving up looks up
    EXPECT_FLOAT_EQ(s.state().getAxis("Mouse Scroll Wheel"), 0.1f);
    EXPECT_TRUE(s.state().getButton("Fire"));
    s.frame();
    EXPECT_EQ(s.state().getAxis("Mouse X"), 0.0f);  // motion counts for one frame

    s.send(Type::KeyDown, "Escape");
    s.frame();
    // Freeing the pointer drops the fire held by the mouse, yet the back key is still down and
    // must stay held, with no release reported.
    s.input->setPointerReleased(true);  // the pause panel opens on the back key
    s.frame();
    EXPECT_FALSE(s.state().getButton("Fire"));
    EXPECT_TRUE(s.state().getButton("Device Back"));
    EXPECT_FALSE(s.state().getButtonUp("Device Back"));
}

// Two requests are kept apart: what the scene wants and a hold placed over it. The hold wins while
// it lasts, and the scene's wish applies again as soon as it ends, without a frame in between.
TEST(InputServiceTest, AHeldPointerStaysFreeWhateverTheSceneUnderItSets) {
    InputScene s;
    s.input->setPointerReleased(false);
    EXPECT_TRUE(s.input->mouseLooking());
    s.input->holdPointer();  // a full-screen ad opens over play
    s.input->setPointerReleased(false);  // the scene under it restarts its gameplay
    s.send(Type::MouseDown, "Mouse Left");
    s.send(Type::MouseUp, "Mouse Left");
    s.frame();
    EXPECT_FALSE(s.input->mouseLooking());
    EXPECT_FALSE(s.state().getButton("Fire"));
    s.input->letGoPointer();
    EXPECT_TRUE(s.input->mouseLooking()) << "the scene's own choice, once the ad has gone";
    s.input->letGoPointer();  // one let-go too many changes nothing
    EXPECT_TRUE(s.input->mouseLooking());
}

// Suspending has to release what is already held, ignore what arrives meanwhile and leave nothing
// behind on return. Key, pad button and stick are each held beforehand to check the first part.
TEST(InputServiceTest, SuspendedGameInputLetsGoAndHearsNoKeysButtonsOrPads) {
    InputScene s;
    s.input->setPointerReleased(false);
    s.send(Type::KeyDown, "W");
    s.send(Type::ControllerButtonDown, "a");
    s.send(Type::ControllerAxis, "rightx", 0.5f);
    s.frame();
    ASSERT_TRUE(s.state().getButton("Forward"));
    s.input->setGameInputSuspended(true);
    s.frame();
    EXPECT_FALSE(s.state().getButton("Forward"));
    EXPECT_FALSE(s.state().getButton("Jump"));
    EXPECT_EQ(s.state().getAxis("Joystick Look X"), 0.0f);
    EXPECT_FALSE(s.input->mouseLooking());
    // Each of these events would normally set one of the actions checked below.
    for (const char* key : {"Escape", "Space", "R"}) s.send(Type::KeyDown, key);
    s.send(Type::MouseDown, "Mouse Left");
    s.send(Type::MouseMove, "", 0, 0, 10, 0);
    s.send(Type::ControllerButtonDown, "b");
    s.frame();
    for (const char* action : {"Device Back", "Jump", "Reload", "Fire", "Crouch"})
        EXPECT_FALSE(s.state().getButton(action)) << action;
    EXPECT_EQ(s.state().getAxis("Mouse X"), 0.0f);
    s.input->setGameInputSuspended(false);
    s.send(Type::KeyUp, "W");  // let go under the ad: no release to report afterwards
    s.frame();
    EXPECT_FALSE(s.state().getButtonUp("Forward"));
    // R also went down during the suspension and was never released. It still counts as a fresh
    // press here, because the earlier one was not recorded.
    s.send(Type::KeyDown, "R");
    s.frame();
    EXPECT_TRUE(s.state().getButtonDown("Reload"));
}

// Small readings of 0.05, 0.06 and 0.02 come out as exactly zero, while larger ones pass through
// at their own size: 0.5 stays 0.5. The vertical stick changes sign, so that up is positive.
TEST(InputServiceTest, ControllerSticksTriggersAndButtons) {
    InputScene s;
    s.send(Type::ControllerAxis, "leftx", 0.05f);
    s.send(Type::ControllerAxis, "lefty", 0.06f);
    s.send(Type::ControllerAxis, "rightx", 0.5f);
    s.send(Type::ControllerAxis, "righty", -0.8f);
    s.send(Type::ControllerAxis, "righttrigger", 0.9f);
    s.send(Type::ControllerAxis, "lefttrigger", 0.02f);
    s.send(Type::ControllerButtonDown, "a");
    s.send(Type::ControllerButtonDown, "dpright");
    s.frame();
    EXPECT_EQ(s.state().getAxis("Joystick Move X"), 0.0f);  // resting noise is no input
    EXPECT_EQ(s.state().getAxis("Joystick Move Y"), 0.0f);
    EXPECT_FLOAT_EQ(s.state().getAxis("Joystick Look X"), 0.5f);
    EXPECT_FLOAT_EQ(s.state().getAxis("Joystick Look Y"), 0.8f);  // pushed away looks up
    EXPECT_FLOAT_EQ(s.state().getAxis("Xbox R Trigger"), 0.9f);
    EXPECT_EQ(s.state().getAxis("Xbox L Trigger"), 0.0f);
    EXPECT_TRUE(s.state().getButtonDown("Jump"));
    // The direction pad arrives as buttons but is read as an axis, with right as +1.
    EXPECT_EQ(s.state().getAxis("Xbox Dpad X"), 1.0f);
    // An unplugged controller sends no releases, so its removal alone must let go of the button
    // and centre the stick.
    s.send(Type::ControllerRemoved);
    s.frame();
    EXPECT_FALSE(s.state().getButton("Jump"));
    EXPECT_EQ(s.state().getAxis("Joystick Look X"), 0.0f);
}

// Starts in play, with the pointer held and a 1280 by 720 window already processed, so the
// controls have their places before a test asks for them.
class TouchTest : public ::testing::Test {
protected:
    TouchTest() {
        s.input->setPointerReleased(false);
        s.send(Type::WindowResized, "", 1280, 720);
        s.frame();
    }
    TouchControls& touch() { return s.input->touchControls(); }
    InputScene s;
};

TEST_F(TouchTest, DragOnTheVirtualStickGivesAxisValues) {
    const auto base = touch().stickBase();
    const float r = base.radius;
    struct Drag {
        float dx, dy, x, y;
    };
    s.send(Type::FingerDown, "", base.x, base.y, 0, 0, 7);
    for (const Drag& d :
         {Drag{r, 0, 1, 0}, Drag{0, -r / 2, 0, 0.5f}, Drag{-r / 2, r / 4, -0.5f, -0.25f},
          Drag{3 * r, 3 * r, 0.7071f, -0.7071f}}) {
        s.send(Type::FingerMove, "", base.x + d.dx, base.y + d.dy, 0, 0, 7);
        s.frame();
        EXPECT_NEAR(s.state().getAxis("Joystick Move X"), d.x, 1e-3) << d.dx << "," << d.dy;
        EXPECT_NEAR(s.state().getAxis("Joystick Move Y"), d.y, 1e-3) << d.dx << "," << d.dy;
    }
    // The finger is matched by its number 7; where it was lifted does not matter.
    s.send(Type::FingerUp, "", 0, 0, 0, 0, 7);
    s.frame();
    EXPECT_EQ(s.state().getAxis("Joystick Move X"), 0.0f);
    EXPECT_EQ(s.state().getAxis("Joystick Move Y"), 0.0f);
}

// Finger 1 holds the fire button while finger 2 drags the view. Each finger keeps the role it had
// when it went down, so the 200 pixels that finger 1 slides must not appear in the view's
// movement.
TEST_F(TouchTest, ButtonsHoldPerFingerAndTheRightHalfDragsTheView) {
    const auto fire = *touch().button("Fire");
    s.send(Type::FingerDown, "", fire.x, fire.y, 0, 0, 1);
    s.send(Type::FingerDown, "", 800, 200, 0, 0, 2);
    s.send(Type::FingerMove, "", 820, 190, 20, -10, 2);
    s.send(Type::FingerMove, "", fire.x + 200, fire.y, 200, 0, 1);  // sliding off keeps firing
    s.frame();
    EXPECT_TRUE(s.state().getButtonDown("Fire"));
    EXPECT_FLOAT_EQ(s.state().getAxis("Mouse X"), 20 * TouchControls::kLookPerPixel);
    EXPECT_FLOAT_EQ(s.state().getAxis("Mouse Y"), 10 * TouchControls::kLookPerPixel);
    EXPECT_EQ(s.state().getAxis("Joystick Move X"), 0.0f);
    s.state().setButton("Fire", true);  // another source holds fire too
    s.send(Type::FingerUp, "", 0, 0, 0, 0, 1);
    // The finger lets go of its own hold only. The button stays down, and reports no release, as
    // long as the other source still holds it.
    s.frame();
    EXPECT_TRUE(s.state().getButton("Fire"));
    EXPECT_FALSE(s.state().getButtonUp("Fire"));

    DrawList2D list;
    touch().build2D(list, 1280, 720);
    EXPECT_FALSE(list.commands.empty());
    s.input->setPointerReleased(true);  // a menu opens: the controls hide and let go
    // The list is emptied first, so anything found in it afterwards was drawn by the second call.
    list.clear();
    touch().build2D(list, 1280, 720);
    EXPECT_TRUE(list.commands.empty());
    // A hidden control must also refuse the finger, leaving the touch to the menu above it.
    EXPECT_FALSE(touch().pointerDown(3, fire.x, fire.y));
}

// Follows the controls through a session: hidden at first, shown by a touch, hidden by a menu,
// back when it closes, and hidden again by a key. Mouse looking is the opposite of touch play
// here, off while the controls are up and on again after the key.
TEST_F(TouchTest, ControlsShowForTouchPlayAndStepAsideForTheKeyboard) {
    EXPECT_FALSE(touch().shown());  // a desktop player looks with the mouse
    EXPECT_TRUE(s.input->mouseLooking());
    const auto jump = *touch().button("Jump");
    s.send(Type::FingerDown, "", jump.x, jump.y, 0, 0, 4);
    s.frame();
    EXPECT_TRUE(touch().shown());
    EXPECT_FALSE(s.input->mouseLooking());
    EXPECT_TRUE(s.state().getButtonDown("Jump"));

    // The finger is never lifted, so the jump must be let go by the hiding of the controls.
    s.input->setPointerReleased(true);
    s.frame();
    EXPECT_FALSE(touch().shown());
    EXPECT_FALSE(s.state().getButton("Jump"));
    s.input->setPointerReleased(false);  // the panel closes: the controls come back
    EXPECT_TRUE(touch().shown());

    s.send(Type::KeyDown, "W");
    s.frame();
    EXPECT_FALSE(touch().shown());
    EXPECT_TRUE(s.input->mouseLooking());
    EXPECT_TRUE(s.state().getButton("Forward"));
}

}  // namespace
}  // namespace velkrin

namespace velkrin {
namespace {

// Lays a HUD button over the fire control and taps where both lie; the tap has to count as one
// click.
TEST(TouchOverUiTest, AFingerOnAHudButtonPressesTheButtonNotTheControlBelow) {
    InputScene s;
    auto& uiService = s.engine.addService<ui::UiService>();
    s.input->setPointerReleased(false);
    s.send(Type::WindowResized, "", 1280, 720);
    s.frame();
    const auto fire = *s.input->touchControls().button("Fire");
    ui::UiBuilder build(s.engine, uiService.sprites());
    Object* canvas = &build.canvas("Hud")->object();
    ui::Button* button = build.button("Over", canvas, {200, 200}, "OVER");
    // The button is 200 wide and high and starts 100 before the fire control's centre on both
    // axes, so that centre is also its own.
    ui::UiBuilder::rectOf(button->object()).pin({0, 0}, {fire.x - 100, fire.y - 100}, {200, 200});
    int clicks = 0;
    button->onClick.push_back([&clicks] { ++clicks; });
    // The button is built and placed before this frame, so it is in position when the finger comes
    // down.
    s.frame();
    s.send(Type::FingerDown, "", fire.x, fire.y, 0, 0, 3);
    s.frame();
    s.send(Type::FingerUp, "", fire.x, fire.y, 0, 0, 3);
    s.frame();
    EXPECT_FALSE(s.state().getButton("Fire"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace velkrin
