/*
 * Plays the mission scene through its canvas, pressing buttons and reading texts as a player
 * would, and checks the shops, the pause and settings panels, the readouts, the map and the
 * objective. A test usually puts its cash, stock or settings in place first, then calls
 * startMission, which loads the scene, fills gp and skips the intro unless told otherwise. Objects
 * are then reached by path, and time is run on where a result needs it. PlayerPref, the preference
 * store and the time scale are shared by the test and the game. The layout tests compare
 * rectangles, in the pixels of one screen size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/UiDump.h"
#include "content/mission/GunIcon.h"
#include "content/scenes/MissionStart.h"
#include "mission/ExtraItemADs.h"
#include "mission/LevelZombieInfo.h"
#include "mission/MissionFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/InputService.h"
#include "platform/minimap/Minimap.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiService.h"
#include "player/FPSPlayer.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "state/ButtonClickSound.h"
#include "state/GameSettings.h"
#include "state/PrefKeys.h"

namespace velkrin {
namespace {

using test::MissionTest;

// Both shops are entered with too little cash, so Buy brings up the shortage window instead of a
// sale. Closing it has to set the time scale back to 1, or the mission would stand still with no
// window left to close.
TEST_F(MissionTest, ClosingTheNotEnoughCashWindowLetsTheGameRunOn) {
    struct Case {
        const char* button;
        const char* window;
    };
    for (Case c : {Case{"GameCanvas/Menu/HealthShop/HealthButton", "health"},
                   Case{"GameCanvas/Menu/AmmoShop/AmmoButton", "bullets"}}) {
        // Written again in each round, before the scene loads, so that both shops start from the
        // same 99.
        prefs().setInt(keys::kTotalDoller, 99);
        startMission(1);
        PlayerPref::Health = 50;
        press(c.button);
        EXPECT_EQ(engine->time().timeScale, 0.0f) << c.window;
        press(std::string("GameCanvas/") + c.window + "/Panel/Buy");
        EXPECT_TRUE(shown("GameCanvas/Lackofcash")) << c.window;
        run(0.5);
        press("GameCanvas/Lackofcash/Panel/Close");
        EXPECT_EQ(engine->time().timeScale, 1.0f) << c.window;
        // The scale is read a second time two seconds later, because a step that ends after the
        // window has closed could still put it back to 0.
        run(2);
        EXPECT_EQ(engine->time().timeScale, 1.0f) << c.window << ": frozen after the window closed";
        EXPECT_EQ(prefs().getInt(keys::kTotalDoller), 99) << c.window;
    }
}

TEST_F(MissionTest, BackFromSettingsReturnsToThePausePanelStillPaused) {
    startMission(1);
    run(0.5);
    press("GameCanvas/Menu/MainMenu/PauseButton");
    press("GameCanvas/Pause/Panel/Settings");
    EXPECT_TRUE(shown("GameCanvas/Settings"));
    EXPECT_FALSE(shown("GameCanvas/Pause/Panel")) << "nothing of the pause panel shows through";
    press("GameCanvas/Settings/Panel/Close");
    EXPECT_FALSE(shown("GameCanvas/Settings"));
    EXPECT_TRUE(shown("GameCanvas/Pause/Panel"));
    EXPECT_TRUE(PlayerPref::IsGamePause);
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    // The clock's text is compared as well as the flag and the time scale, as it would show a
    // timer that moves on in spite of both.
    std::string frozen = textOf("GameCanvas/Menu/Clock/TxtTime");
    run(2);
    EXPECT_EQ(textOf("GameCanvas/Menu/Clock/TxtTime"), frozen);
    press("GameCanvas/Pause/Panel/Resume");
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    EXPECT_FALSE(PlayerPref::IsGamePause);
}

TEST_F(MissionTest, SettingsSwitchesTakeEffectAtOnce) {
    startMission(1);
    // Both flags start as true, so the first checks below can pass only if the switches really
    // turn them off.
    PlayerPref::IsSoundOn = PlayerPref::IsMusicOn = true;
    press("GameCanvas/Menu/MainMenu/PauseButton");
    press("GameCanvas/Pause/Panel/Settings");
    auto choice = [this](const char* name) {
        return at(std::string("GameCanvas/Settings/Panel/Choices/") + name)
            ->getComponent<ui::Toggle>();
    };
    // No frame runs between a switch and its check, so the store and PlayerPref must be updated
    // within setIsOn itself and not by a later update.
    choice("Sound")->setIsOn(false);
    EXPECT_EQ(prefs().getInt(keys::kSound), 0);
    EXPECT_FALSE(PlayerPref::IsSoundOn);
    choice("Music")->setIsOn(false);
    EXPECT_FALSE(PlayerPref::IsMusicOn);
    choice("Sound")->setIsOn(true);
    EXPECT_TRUE(PlayerPref::IsSoundOn);
}

TEST_F(MissionTest, SettingsAreMirroredFromTheStoreWithFirstRunChoicesForMissingKeys) {
    // Each value starts as something other than its first-run choice, so a setting that the load
    // passes over shows up: a sensitivity left at 0 would fail against 1.0.
    PlayerPref::IsSoundOn = PlayerPref::AutoFire = false;
    PlayerPref::Sensitivity = 0;
    gamesettings::loadIntoPlayerPref(prefs());
    EXPECT_TRUE(PlayerPref::IsSoundOn);
    EXPECT_TRUE(PlayerPref::AutoFire);
    EXPECT_FLOAT_EQ(PlayerPref::Sensitivity, 1.0f);

    // A stored 0 has to count as a choice and not as a missing key: sound and auto-fire turn from
    // their first-run true to false, and the sensitivity goes from 1.0 to 2.5.
    prefs().setInt(keys::kSound, 0);
    prefs().setInt(keys::kAutoShoot, 0);
    prefs().setInt(keys::kMusic, 1);
    prefs().setFloat(keys::kSensivity, 2.5f);
    gamesettings::loadIntoPlayerPref(prefs());
    EXPECT_FALSE(PlayerPref::IsSoundOn);
    EXPECT_FALSE(PlayerPref::AutoFire);
    EXPECT_TRUE(PlayerPref::IsMusicOn);
    EXPECT_FLOAT_EQ(PlayerPref::Sensitivity, 2.5f);
}

TEST_F(MissionTest, BoughtAndPickedUpRoundsShowOnTheHud) {
    prefs().setInt(keys::kTotalDoller, 500);
    startMission(1);
    skipIntro();
    run(1);
    auto* extras = engine->find("GP_Manager")->getComponent<ExtraItemADs>();
    WeaponBehavior* gun = extras->PlayerWeaponsComponent->weaponAt(PlayerPref::CurrentGunIndex);
    ASSERT_NE(gun, nullptr);
    // Leaves room for 20 spare rounds, so that the six bought go in whole: maxAmmo - 20 becomes
    // maxAmmo - 14. With a full reserve a cap could hide the purchase.
    gun->ammo = gun->maxAmmo - 20;
    // Built from the gun at each call, since the counts change between the checks; 5 rounds loaded
    // and 40 spare read as "5/40".
    auto readout = [gun] { return std::to_string(gun->bulletsLeft) + "/" + std::to_string(gun->ammo); };

    press("GameCanvas/Menu/AmmoShop/AmmoButton");
    EXPECT_TRUE(shown("GameCanvas/bullets"));
    press("GameCanvas/bullets/Panel/Buy");
    EXPECT_EQ(gun->ammo, gun->maxAmmo - 14);
    EXPECT_EQ(textOf("GameCanvas/Menu/TxtAmmo"), readout());
    press("GameCanvas/bullets/Panel/Close");

    gun->ammo -= 30;  // an ammunition pickup changes the spare rounds alone
    // The text is read straight after this call with no frame between, so the call itself has to
    // refresh the readout.
    gp->magzinefullanimation();
    EXPECT_EQ(textOf("GameCanvas/Menu/TxtAmmo"), readout());
}

/// The screen rectangles of the panel's lines and buttons, laid out for a screen size.
std::vector<std::pair<std::string, std::pair<Vec2, Vec2>>> linesOf(Engine& engine, Object& box,
                                                                    Vec2 screen) {
    // The size has to be set before the layout, and the corners read after it, or they would
    // belong to the previous screen.
    auto* ui = engine.service<ui::UiService>();
    ui->setScreenSize(screen);
    ui->layout();
    std::vector<std::pair<std::string, std::pair<Vec2, Vec2>>> lines;
    for (int i = 0; i < box.childCount(); ++i) {
        Object* line = box.child(i);
        auto* rect = line->getComponent<ui::RectTransform>();
        // Hidden children take no room and are left out. Only direct children are listed, so a
        // button is not compared with its own label.
        if (!line->activeSelf() || !rect) continue;
        lines.push_back({line->name(), {rect->screenMin(), rect->screenMax()}});
    }
    return lines;
}

TEST_F(MissionTest, ResultAndPausePanelsKeepEveryLineClearOfTheOthers) {
    startMission(1);
    gp->GameCompleted();
    gp->GameOver();  // not paid or shown after a completion: show its panel by hand
    at("GameCanvas/GameOver")->setActive(true);
    gp->Pause();
    at("GameCanvas/Pause")->setActive(true);
    run(1);  // the pop-in animations end
    // One screen is 16:9 and the other wider, about 19.5:9; lines that fit on one can collide on
    // the other.
    for (Vec2 screen : {Vec2(1280, 720), Vec2(2340, 1080)}) {
        for (const char* panel : {"GameCanvas/Gamecompleted/Panel", "GameCanvas/GameOver/Panel",
                                  "GameCanvas/Pause/Panel"}) {
            Object* box = at(panel);
            auto lines = linesOf(*engine, *box, screen);
            auto* boxRect = box->getComponent<ui::RectTransform>();
            // Without a least number of lines, a panel with nothing in it would pass the loops
            // below unchecked.
            ASSERT_GE(lines.size(), 5u) << panel;
            for (size_t i = 0; i < lines.size(); ++i) {
                auto [min, max] = lines[i].second;
                EXPECT_GT(max.x - min.x, 10) << panel << " " << lines[i].first;
                // Only the top and bottom are held to the panel, with half a pixel of slack for
                // rounding.
                EXPECT_GE(min.y, boxRect->screenMin().y - 0.5f) << panel << " " << lines[i].first;
                EXPECT_LE(max.y, boxRect->screenMax().y + 0.5f) << panel << " " << lines[i].first;
                for (size_t j = i + 1; j < lines.size(); ++j) {
                    auto [omin, omax] = lines[j].second;
                    // Two lines are apart if one ends before the other begins on either axis. For
                    // lines sharing their columns, one ending at y = 130 is clear of one starting
                    // at 129.6, as 130 <= 130.1, but not of one starting at 129, as 130 > 129.5.
                    bool apart = max.x <= omin.x + 0.5f || omax.x <= min.x + 0.5f ||
                                 max.y <= omin.y + 0.5f || omax.y <= min.y + 0.5f;
                    EXPECT_TRUE(apart) << panel << " at " << screen.x << "x" << screen.y << ": "
                                       << lines[i].first << " overlaps " << lines[j].first;
                }
            }
        }
    }
}

TEST_F(MissionTest, TheIntroHandsOverTheHudAndTheControlsAndTheScopeReachesTheWeaponCamera) {
    PlayerPref::IsReplayGame = true;  // straight into the fly-over
    PlayerPref::IsComeFromMenu = false;
    startMission(1, 10, false);
    auto* setup = engine->find("GP_Manager")->getComponent<LevelZombieInfo>();
    EXPECT_EQ(setup->menu.get(), at("GameCanvas/Menu"));
    EXPECT_EQ(setup->fire.get(), at("Canves fps"));
    run(3);
    EXPECT_FALSE(shown("GameCanvas/Menu")) << "the HUD waits for the fly-over";
    EXPECT_FALSE(shown("GameCanvas/Menu/crossHair1"));
    EXPECT_FALSE(gp->clockRunning());
    EXPECT_EQ(textOf("GameCanvas/Menu/Clock/TxtTime"), "0:00") << "the intro is not billed";
    skipIntro();
    EXPECT_TRUE(shown("GameCanvas/Menu"));
    EXPECT_TRUE(shown("Canves fps"));
    // The extra tenth carries the clock past the second full second, so frame rounding cannot
    // leave it at 0:01.
    run(2.1);
    EXPECT_EQ(textOf("GameCanvas/Menu/Clock/TxtTime"), "0:02");

    auto* sights = engine->find("FPS Player")->getComponent<Ironsights>();
    // Checked before the comparison, because two empty references would be equal and let it pass.
    ASSERT_NE(gp->GPZoom.WeaponCamera, nullptr);
    EXPECT_EQ(gp->GPZoom.WeaponCamera.get(), sights->weaponCamera.get());
}

TEST_F(MissionTest, TheHudsGunGrenadeAndBarsShowAndDoWhatTheySay) {
    prefs().setInt(keys::kTotalGarnade, 3);
    prefs().setInt(keys::kTotalArmor, 1);
    startMission(1);
    frames(2);
    auto* icon = at("GameCanvas/Menu/Gun/SwitchGun/Icon")->getComponent<content::GunIcon>();
    ASSERT_NE(icon, nullptr);
    // The icon is checked before each press, so the two rounds cover the starting gun and the one
    // the first press brings. The wait after the press gives the switch time to finish.
    for (int pressNo = 0; pressNo < 2; ++pressNo) {
        EXPECT_EQ(icon->shown(), content::GunIcon::spriteFor(PlayerPref::CurrentWeaponName))
            << PlayerPref::CurrentWeaponName;
        press("GameCanvas/Menu/Gun/SwitchGun");
        run(1.5);
    }
    auto* controls = engine->find("FPS Player")->getComponent<InputControl>();
    press("GameCanvas/Menu/garnade/GrenadeButton");
    frames(1);
    EXPECT_TRUE(controls->grenadeHold) << "the grenade icon throws";

    // The damage comes before the armor is put on, so all of it reaches the health: 100 - 30 = 70.
    // Until the button is pressed the armor text is empty, not "0%".
    engine->find("FPS Player")->getComponent<FPSPlayer>()->ApplyDamage(30);
    frames(1);
    EXPECT_EQ(textOf("GameCanvas/Menu/powerbar/TxtHealthValue"), "70");
    EXPECT_EQ(textOf("GameCanvas/Menu/TxtArmorValue"), "");
    press("GameCanvas/Menu/Armor/ArmorButton");
    frames(1);
    EXPECT_EQ(textOf("GameCanvas/Menu/TxtArmorValue"), "100%");
}

TEST_F(MissionTest, TouchButtonsStayClearOfTheHudButtonsBeside) {
    startMission(1);
    auto* ui = engine->service<ui::UiService>();
    auto& touch = engine->service<InputService>()->touchControls();
    for (Vec2 screen : {Vec2(1280, 720), Vec2(2340, 1080)}) {
        ui->setScreenSize(screen);
        // The touch controls keep a screen size of their own. Both have to be given the same one,
        // or the distances below would mix two pixel scales.
        touch.setScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        ui->layout();
        for (const char* hud : {"GameCanvas/Menu/garnade", "GameCanvas/Menu/Gun"}) {
            auto* rect = at(hud)->getComponent<ui::RectTransform>();
            for (const char* control : {"Fire", "Zoom", "Reload", "Jump", "Crouch", "Select Next Weapon", "Use"}) {
                auto c = touch.button(control);
                ASSERT_TRUE(c) << control;
                // Clamping the button's centre to the rectangle gives the rectangle's nearest
                // point. For a rectangle from 100 to 200 on both axes and a centre at (230, 150),
                // that is (200, 150), 30 away, so a radius of 25 is clear. A centre inside clamps
                // to itself, and the distance of 0 fails.
                Vec2 nearest = glm::clamp(Vec2(c->x, c->y), rect->screenMin(), rect->screenMax());
                EXPECT_GT(glm::distance(nearest, Vec2(c->x, c->y)), c->radius)
                    << control << " overlaps " << hud << " at " << screen.x;
            }
        }
    }
    EXPECT_FALSE(touch.button("Throw Grenade")) << "the HUD's grenade button is the only one";
}

TEST_F(MissionTest, TheMapDrawsTheLevelRoundTheFightAndItsObjectiveIsReadable) {
    startMission(2);
    auto* map = at("GameCanvas/Menu")->getComponent<Minimap>();
    EXPECT_GT(map->footprintCount(), 10u) << "streets and walls";
    // The range and the font sizes are floors, not exact values: they may grow freely, but an
    // objective text of size 21 fails.
    EXPECT_GE(map->range, 60);
    auto* objective = at("GameCanvas/Menu/MinimapObjective")->getComponent<ui::Text>();
    EXPECT_GE(objective->fontSize, 22);
    EXPECT_GE(at("GameCanvas/Menu/Clock/TxtKill")->getComponent<ui::Text>()->fontSize, 28);
}

TEST_F(MissionTest, EveryButtonSoundsTheOneClickWhileSoundIsOn) {
    startMission(1);
    AudioSource* click = engine->find(ButtonClickSound::kObjectName)->getComponent<AudioSource>();
    ASSERT_NE(click, nullptr);
    for (bool soundOn : {true, false}) {
        PlayerPref::IsSoundOn = soundOn;
        // The order matters: Pause opens the panel that holds Resume, and Resume closes it again,
        // ready for the round with the sound off.
        for (const char* button : {"GameCanvas/Menu/MainMenu/PauseButton", "GameCanvas/Pause/Panel/Resume"}) {
            // Silenced before each press, so that isPlaying tells of this press and not of a click
            // still sounding from the last one.
            click->stop();
            press(button);
            EXPECT_EQ(click->isPlaying(), soundOn) << button;
        }
    }
}


// Every mission's objective, however long it is: in its banner as the intro opens and under
// the map once the HUD is out, its words stay inside their box and meet no other element
// (the map included).
TEST_F(MissionTest, EveryMissionsObjectiveStaysInItsBoxAndMeetsNothingElse) {
    struct Box {
        float x0, y0, x1, y1;
    };
    auto boxOf = [](const UiElement& e) { return Box{e.x, e.y, e.x + e.width, e.y + e.height}; };
    // The comparisons are strict, so boxes that only share an edge do not meet: for spans 0 to 10
    // and 10 to 20, 10 < 10 is false.
    auto meet = [](Box a, Box b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; };
    auto inside = [](Box a, Box b) {
        return a.x0 >= b.x0 - 0.5f && a.x1 <= b.x1 + 0.5f && a.y0 >= b.y0 - 0.5f && a.y1 <= b.y1 + 0.5f;
    };
    // Whether the objective's words at `path` sit inside `box` and clear of all but their own
    // ancestors and the containers that draw nothing.
    struct Other {
        Box box;
        std::string path;
    };
    // The list is taken by value because the check adds the visible elements to it; the caller
    // passes just the extra boxes to avoid. A failed ASSERT in here leaves the lambda alone, and
    // the mission loop goes on.
    auto check = [&](int mission, const std::string& path, Box box, std::vector<Other> others) {
        const std::vector<UiElement> shown = visibleUi(*engine);
        const UiElement* words = nullptr;
        for (const UiElement& e : shown)
            if (e.path == path) words = &e;
        ASSERT_NE(words, nullptr) << mission << ": " << path << " is not shown";
        Box w = boxOf(*words);
        EXPECT_TRUE(inside(w, box)) << mission << ": " << path << " leaves its box";
        EXPECT_TRUE(inside(w, {0, 0, 1280, 720})) << mission << ": " << path << " leaves the screen";
        // Finding e.path at position 0 makes this a prefix test. For
        // "GameCanvas/TargetTask/TxtTargetTask" it leaves out "GameCanvas",
        // "GameCanvas/TargetTask" and the words themselves, which would otherwise meet their own
        // box.
        for (const UiElement& e : shown)
            if (e.kind != "panel" && path.rfind(e.path, 0) != 0) others.push_back({boxOf(e), e.path});
        for (const Other& o : others)
            EXPECT_FALSE(meet(w, o.box)) << mission << ": " << path << " meets " << o.path;
    };
    for (int mission = 1; mission <= 20; ++mission) {
        std::string error;
        ASSERT_TRUE(content::prepareMission(mission, error)) << error;
        PlayerPref::IsComeFromMenu = false;  // straight to the fly-over, with the objective banner
        // startMission writes its target into TotalEnemy, 10 by default. Passing the present value
        // keeps the count that stands after prepareMission, so that call has to come first.
        startMission(mission, PlayerPref::TotalEnemy, false);
        run(1);
        const UiElement* banner = nullptr;
        // Kept in a named list because banner points into it and is still read after the loop.
        std::vector<UiElement> shown = visibleUi(*engine);
        for (const UiElement& e : shown)
            if (e.path == "GameCanvas/TargetTask") banner = &e;
        ASSERT_NE(banner, nullptr) << mission;
        check(mission, "GameCanvas/TargetTask/TxtTargetTask", boxOf(*banner), {});

        skipIntro();
        run(11);  // the banner has gone
        auto* map = engine->find("GP_Manager")->getComponentInChildren<Minimap>(true);
        if (!map) map = engine->findObjectOfType<Minimap>();
        ASSERT_NE(map, nullptr);
        // The map is measured from the right and top edges of a screen 1280 wide, with two pixels
        // added on every side. A margin of 20, a size of 200 and a top of 10 give x from 1058 to
        // 1262 and y from 8 to 212.
        Box mapBox{1280 - map->margin - map->sizePixels - 2, map->top - 2, 1280 - map->margin + 2,
                   map->top + map->sizePixels + 2};
        ui::RectTransform* rect = at("GameCanvas/Menu/MinimapObjective")->getComponent<ui::RectTransform>();
        ASSERT_NE(rect, nullptr);
        // Laid out afresh before the corners are read, as the HUD has come out since the intro.
        engine->service<ui::UiService>()->layout();
        Box own{rect->screenMin().x, rect->screenMin().y, rect->screenMax().x, rect->screenMax().y};
        check(mission, "GameCanvas/Menu/MinimapObjective", own, {{mapBox, "the map"}});
    }
}

}  // namespace
}  // namespace velkrin
