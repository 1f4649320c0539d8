/*
 * Drives the key binding screen of the settings as a player would: it presses an action's row,
 * sends a key through the event hub and reads the result back. A change is looked for in several
 * places that must agree, namely the live bindings of the input service, the text of the row and
 * the saved preferences. The fixture opens the controls tab first, since every test starts from
 * there.
 */
#include <gtest/gtest.h>

#include "menu/MM_Animation.h"
#include "menu/MM_Controls.h"
#include "platform/events/EventHub.h"
#include "platform/input/InputService.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/GameSettings.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

constexpr const char* kList = "MenuCanvas/Setting/Content/Controls/List/";

class ControlsTest : public test::GameFixture {
protected:
    // The order matters: the reward window is shut before the settings are opened, and the panel
    // gets half a second to come in before its tab is pressed.
    void SetUp() override {
        load("menu");
        at("MenuCanvas/DailyReward")->setActive(false);  // the first visit's reward stays shut
        press("MenuCanvas/MainMenu/Buttons/Settings");
        run(0.5);
        press("MenuCanvas/Setting/Content/ControlsTab");
        frames(1);
    }
    KeyBindings& bindings() { return engine->service<InputService>()->bindings(); }
    MM_Animation& animation() { return *at("MenuCanvas")->getComponent<MM_Animation>(); }
    // The event is only queued by push; the frame after it lets the screen handle it before the
    // test reads anything.
    void key(const char* name, InputEvent::Type type = InputEvent::Type::KeyDown) {
        InputEvent e;
        e.type = type;
        e.name = name;
        engine->service<EventHub>()->push(e);
        frames(1);
    }
    void tap(const char* name) {
        key(name);
        key(name, InputEvent::Type::KeyUp);
    }
    std::string keysOf(const std::string& action) {
        return textOf(kList + action + "/Keys");
    }
};

TEST_F(ControlsTest, EveryActionIsListedWithItsKeysAndPadButton) {
    for (const auto& [action, keys] : KeyBindings::defaults()) {
        EXPECT_EQ(keysOf(action), keys) << action;
        EXPECT_FALSE(textOf(kList + action + "/Pad").empty()) << action;
    }
}

// Jump starts on Space and Crouch on C. Giving C to Jump must hand Space to Crouch, so that
// neither action is left without a key.
TEST_F(ControlsTest, AKeyInUseIsSwappedAndBothAreSaved) {
    press(std::string(kList) + "Jump");
    frames(1);
    tap("C");  // Crouch's key
    EXPECT_EQ(bindings().keysFor("Jump"), std::vector<std::string>{"C"});
    EXPECT_EQ(bindings().keysFor("Crouch"), std::vector<std::string>{"Space"});
    // Asked in lower case on purpose: the lookup must ignore case, and must no longer name Crouch.
    EXPECT_EQ(bindings().actionsFor("c"), std::vector<std::string>{"Jump"});
    EXPECT_EQ(keysOf("Jump"), "C");
    EXPECT_EQ(keysOf("Crouch"), "Space");
    EXPECT_EQ(engine->prefs().getString(keys::keyBinding("Jump")), "C");
    EXPECT_EQ(engine->prefs().getString(keys::keyBinding("Crouch")), "Space");
    EXPECT_NE(textOf("MenuCanvas/Setting/Content/Controls/Prompt").find("swapped with Crouch"),
              std::string::npos);

    // A new start, with the built-in keys, binds the saved ones again.
    bindings().rebind("Jump", "Space");
    gamesettings::applySavedBindings(*engine);
    EXPECT_EQ(bindings().keysFor("Jump"), std::vector<std::string>{"C"});
}

TEST_F(ControlsTest, AKeyThatCannotBeWrittenKeepsTheScreenWaiting) {
    press(std::string(kList) + "Use");
    frames(1);
    tap(",");  // a comma separates keys in a binding
    EXPECT_TRUE(at("MenuCanvas")->getComponent<MM_Controls>()->listening());
    // The refused comma left the screen listening, so this key is taken without pressing the row
    // again.
    tap("H");
    EXPECT_EQ(keysOf("Use"), "H");
}

TEST_F(ControlsTest, EscapeCancelsWithoutLeavingTheSettings) {
    press(std::string(kList) + "Fire");
    frames(1);
    // The first Escape only ends the listening. Were it also passed on as the back key, the status
    // checked below would no longer be "setting".
    tap("Escape");
    frames(2);
    EXPECT_FALSE(at("MenuCanvas")->getComponent<MM_Controls>()->listening());
    EXPECT_EQ(bindings().keysFor("Fire"), std::vector<std::string>{"Mouse Left"});
    // A cancelled change must not leave a saved key behind, not even one equal to the default.
    EXPECT_FALSE(engine->prefs().hasKey(keys::keyBinding("Fire")));
    EXPECT_EQ(animation().status, "setting");
    tap("Escape");  // now the back key leaves the panel as ever
    run(0.5);
    EXPECT_EQ(animation().status, "Menu");
}

TEST_F(ControlsTest, ResetPutsEveryKeyBackAndForgetsTheSavedOnes) {
    press(std::string(kList) + "Reload");
    frames(1);
    // A mouse button arrives as its own event type, and the press alone is enough to bind it.
    key("Mouse Middle", InputEvent::Type::MouseDown);
    EXPECT_EQ(keysOf("Reload"), "Mouse Middle");
    press("MenuCanvas/Setting/Content/Controls/ResetKeys");
    frames(1);
    EXPECT_EQ(keysOf("Reload"), "R");
    // The list must hold Reload alone, so the reset may not leave R on a second action.
    EXPECT_EQ(bindings().actionsFor("R"), std::vector<std::string>{"Reload"});
    EXPECT_FALSE(engine->prefs().hasKey(keys::keyBinding("Reload")));
}

}  // namespace
}  // namespace velkrin
