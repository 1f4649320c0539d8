/*
 * Builds the mission's HUD, notices and dialogs in code and stores the pieces in the fields of
 * GP_manager, ExtraItemADs and GP_animation, which work with them during play. The touch controls
 * get one canvas, everything else a second. Build order matters: the settings panel must exist
 * before the pause panel that opens it, and the key hints and the back key find finished buttons
 * by their paths. Button callbacks hold plain references and pointers to the managers and panels,
 * so those must outlive the buttons.
 */
#include "content/mission/MissionHud.h"

#include "content/ads/RewardAdPanels.h"
#include "content/mission/GunIcon.h"
#include "content/mission/HudBarNumbers.h"
#include "content/mission/WeaponNameLabel.h"
#include "content/ui/SettingsSwitches.h"
#include "content/ui/Theme.h"
#include "content/ui/UiFactory.h"
#include "content/sound/SoundLibrary.h"
#include "mission/DamageHud.h"
#include "mission/DesktopBackKey.h"
#include "mission/ExtraItemADs.h"
#include "mission/GP_animation.h"
#include "mission/GP_manager.h"
#include "mission/HudKeys.h"
#include "mission/PointerReleasePanel.h"
#include "mission/TouchControlsPanel.h"
#include "mission/WaveHud.h"
#include "platform/core/Engine.h"
#include "platform/minimap/Minimap.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "player/FPSPlayer.h"
#include "player/InputControl.h"
#include "state/GameSettings.h"
#include "state/MissionObjects.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"

namespace velkrin::content {

namespace {
/// The failure title's red, light enough to read on the dark result box.
constexpr Color kFailedRed{0.96f, 0.38f, 0.32f, 1};
using ui::PanelMotion;

constexpr const char* kRateUrl = "https://velkrin.example/rate";
/// The least size an objective is set at before it is shortened.
constexpr float kLeastObjectiveSize = 16;


/// A counter with an icon: the top bar's cash and medals, the buttons' grenade and armor.
ui::Text* counter(UiFactory& ui, Object* parent, const char* name, const char* textName,
                  const Place& place, const char* icon, const Color& iconColor) {
    Object* box = &ui.panel(name, parent, place, theme::kPanel)->object();
    // The height sets the whole layout: at 44 the icon is 34 wide and ends at 40, the text starts
    // at 44, and its size is 24.2.
    float h = place.size.y;
    ui.image("Icon", box, Place::at({0, 0.5f}, {6, 0}, {h - 10, h - 10}), iconColor, icon);
    return ui.text(textName, box, {{-1, -1}, {h, 0}, {0, 0}}, "0",
                   TextStyle::of(h * 0.55f, theme::kText, HorizontalAlign::Left, true));
}

void buildTopBar(UiFactory& ui, Object* hud, GP_manager& gp, ExtraItemADs& extras) {
    // The cash counter is also the panel the extras slide in while cash is counted.
    ui::Text* cash = counter(ui, hud, "Cash", "TxtCash", Place::at({0, 0}, {16, 14}, {170, 44}),
                             "cash", theme::kAccent);
    // One text serves both owners, so whatever gp or the extras write to the cash figure appears
    // in the same counter.
    gp.GPMain.TxtCash = cash;
    extras.TxtCash = cash;
    // The counter returns its text, so the panel that slides is the text's parent. It must be the
    // box and not the text, or the figure would move without its icon.
    extras.Cash = cash->object().parent();
    ui.animate(extras.Cash.get(), PanelMotion::SlideLeft, PanelMotion::None, 0.3f);
    gp.GPMain.TxtMedal = counter(ui, hud, "Medal", "TxtMedal",
                                 Place::at({0, 0}, {196, 14}, {140, 44}), "medal", theme::kAccent);

    Object* clock = &ui.panel("Clock", hud, Place::at({0.5f, 0}, {0, 12}, {220, 78}),
                              theme::kPanel)->object();
    gp.GPMain.TxtTime = ui.text("TxtTime", clock, Place::at({0.5f, 0}, {0, 0}, {200, 40}), "0:00",
                                TextStyle::of(32, theme::kText, HorizontalAlign::Center, true));
    gp.GPMain.TxtKill = ui.text("TxtKill", clock, Place::at({0.5f, 1}, {0, -2}, {200, 36}), "0/0",
                                TextStyle::of(30, theme::kAccent, HorizontalAlign::Center, true));

    Object* menu = ui.node("MainMenu", hud, Place::at({1, 0}, {-16, 14}, {64, 64}));
    gp.GPZoom.MainMenu = menu;
    // The panel is looked up at press time because the pause dialog is built after the top bar;
    // the field is still empty when this callback is made.
    ui.button("PauseButton", menu, Place::fill(), "II", [&gp] {
        gp.Pause();
        if (gp.GPGamePause.Pause) gp.GPGamePause.Pause->setActive(true);
    }, theme::kPanel);
}

// The health and armor readouts are split between two owners: gp gets the bars and warnings to
// drive, while HudBarNumbers gets the two number texts and the armor fill it reads from.
void buildHealthAndArmor(UiFactory& ui, Object* hud, GP_manager& gp) {
    Object* bar = &ui.panel("powerbar", hud, Place::at({0, 0}, {16, 70}, {320, 26}),
                            theme::kPanel)->object();
    gp.GPMain.powerbar = bar;
    // Both fills cover the same area of the bar, inset by 4. The second is hidden after the loop,
    // so the bar starts in its normal colour with no red over it.
    for (auto [name, color] : {std::pair{"bar_simple", theme::kGood},
                               std::pair{"bar_glow", theme::kDanger}}) {
        ui::Image* fill = ui.image(name, bar, Place::fill(4), color);
        fill->type = ui::ImageType::Filled;
        fill->fillMethod = ui::FillMethod::Horizontal;
    }
    bar->find("bar_glow")->setActive(false);
    auto* numbers = hud->addComponent<HudBarNumbers>();
    numbers->health = ui.text("TxtHealthValue", bar, Place::at({1, 0.5f}, {-10, 0}, {80, 24}), "100",
                              TextStyle::of(22, theme::kText, HorizontalAlign::Right, true).outlined());

    ui::Text* warning = ui.text("healthanimation", hud, Place::at({0, 0}, {16, 100}, {320, 24}),
                                "LOW HEALTH",
                                TextStyle::of(20, theme::kDanger, HorizontalAlign::Left, true).outlined());
    gp.GPMain.healthanimation = &warning->object();
    // Hidden only after gp holds its object, so the warning can be switched on later without a
    // search by name.
    warning->object().setActive(false);

    Object* armorBar = &ui.panel("ArmorBar", hud, Place::at({0, 0}, {16, 126}, {220, 14}),
                                 theme::kPanel)->object();
    ui::Image* armorFill = ui.image("ImgArmor", armorBar, Place::fill(3), {0.35f, 0.7f, 1.0f, 1});
    armorFill->type = ui::ImageType::Filled;
    // An empty fill means no armor at the start; the default would otherwise show a charged bar
    // before any armor is used.
    armorFill->fillAmount = 0;
    gp.GPMain.ImgArmor = armorFill;
    numbers->armorFill = armorFill;
    numbers->armor = ui.text("TxtArmorValue", hud, Place::at({0, 0}, {244, 120}, {92, 26}), "",
                             TextStyle::of(22, {0.35f, 0.7f, 1.0f, 1}, HorizontalAlign::Left, true).outlined());
    // The glow spans 10 to 342 across and 64 to 146 down, which takes in the health bar at 70 to
    // 96 and the armor bar at 126 to 140.
    ui::Image* glow = ui.image("GlowArmor", hud, Place::at({0, 0}, {10, 64}, {332, 82}),
                               {0.35f, 0.7f, 1.0f, 0.25f}, "rounded");
    glow->type = ui::ImageType::Sliced;
    // The glow is a large translucent sheet over the bars, so it is kept out of pointer hit
    // testing.
    glow->raycastTarget = false;
    gp.GPMain.GlowArmor = &glow->object();
    glow->object().setActive(false);
}

void buildCrosshairAndScope(UiFactory& ui, Object* hud, Object* root, GP_manager& gp) {
    ui::Image* cross = ui.image("crossHair1", hud, Place::centre({56, 56}), theme::kText,
                                "crosshair");
    // The crosshair sits in the middle of the screen, where it would otherwise take presses meant
    // for what is behind it.
    cross->raycastTarget = false;
    gp.GPMain.crossHair1 = &cross->object();
    ui::Image* dot = ui.image("crossCentre", hud, Place::centre({6, 6}), theme::kText, "circle");
    dot->raycastTarget = false;
    gp.GPMain.crossCentre = &dot->object();

    // The scope: a dark vignette with a clear round lens and fine cross lines.
    Object* scope = ui.node("Zoomimage", root, Place::fill());
    gp.GPZoom.Zoomimage = scope;
    // The two side bars black out what lies to the left and right of the ring, which by itself
    // covers just a centred square of 860.
    for (auto [name, place] : {std::pair{"Left", Place::at({0, 0.5f}, {0, 0}, {300, 720})},
                               std::pair{"Right", Place::at({1, 0.5f}, {0, 0}, {300, 720})}}) {
        ui.image(name, scope, place, Color::black())->raycastTarget = false;
    }
    ui.image("Lens", scope, Place::centre({860, 860}), Color::black(), "ring")->raycastTarget = false;
    ui.image("LineH", scope, Place::centre({680, 2}), {0, 0, 0, 0.85f})->raycastTarget = false;
    ui.image("LineV", scope, Place::centre({2, 680}), {0, 0, 0, 0.85f})->raycastTarget = false;
    ui.image("Dot", scope, Place::centre({6, 6}), theme::kDanger, "circle")->raycastTarget = false;
    ui::Slider* zoom = ui.slider("ZoomSlider", scope, Place::at({1, 0.5f}, {-40, 0}, {260, 26}),
                                 5, 25, 25, true);
    // The slider is laid out 260 long and 26 high, then given a quarter turn, so on screen it
    // stands upright.
    zoom->object().transform().setLocalEulerAngles({0, 0, -90});
    gp.GPZoom.ZoomSlider = zoom;
    // Hidden once its parts are in place; gp already holds the scope through Zoomimage and can
    // open it.
    scope->setActive(false);
}

void buildActionButtons(UiFactory& ui, Object* hud, GP_manager& gp, ExtraItemADs& extras) {
    gp.GPMain.TxtAmmo = ui.text("TxtAmmo", hud, Place::at({1, 1}, {-24, -250}, {220, 48}), "0/0",
                                TextStyle::of(40, theme::kText, HorizontalAlign::Right, true).outlined());
    ui.text("TxtWeaponName", hud, Place::at({1, 1}, {-24, -212}, {200, 32}), "",
            TextStyle::of(24, theme::kTextDim, HorizontalAlign::Right, true).outlined())
        ->object()
        .addComponent<WeaponNameLabel>();

    // Left of the touch fire button with a gap; the one grenade button, on touch and desktop.
    Object* grenade = ui.node("garnade", hud, Place::at({1, 1}, {-254, -150}, {96, 96}));
    gp.GPZoom.garnade = grenade;
    Engine& engine = ui.engine();
    // The player is searched for on each press, so these buttons can be built before the player
    // exists and do nothing while there is none. The capture refers to the engine itself, not to
    // the local name, so it stays valid after this function returns.
    auto controls = [&engine]() -> InputControl* {
        Object* player = engine.find("FPS Player");
        return player ? player->getComponent<InputControl>() : nullptr;
    };
    // The lookup is captured by value, since the local lambda is gone by the time the button is
    // pressed.
    ui.button("GrenadeButton", grenade, Place::fill(), "", [controls] {
        if (InputControl* c = controls()) c->throwGrenade();
    }, theme::kPanel, "grenade");
    // Added after the button so that the count is drawn over the grenade picture, in its lower
    // right corner.
    gp.GPMain.TxtGarnade = ui.text("TxtGarnade", grenade, Place::at({1, 1}, {-4, -2}, {48, 28}),
                                   "00", TextStyle::of(22, theme::kAccent, HorizontalAlign::Right, true));

    Object* armor = ui.node("Armor", hud, Place::at({0, 0}, {16, 150}, {84, 84}));
    ui.button("ArmorButton", armor, Place::fill(), "", [&gp] { gp.usearmor(); }, theme::kPanel,
              "armor");
    gp.GPMain.TxtArmor = ui.text("TxtArmor", armor, Place::at({1, 1}, {-4, -2}, {48, 26}), "00",
                                 TextStyle::of(20, theme::kAccent, HorizontalAlign::Right, true));
    // The offer is a child of the HUD and not of the Armor node, so gp can show or hide it while
    // the armor button stays. It begins at 108, clear of that button's right edge at 100.
    ui::Button* armorAds = ui.button("ArmorAds", hud, Place::at({0, 0}, {108, 170}, {150, 44}),
                                     "FREE ARMOR", watchVideoFor(gp.object(), "Playmode_Armor"),
                                     theme::kButton);
    gp.GPMain.ArmorAds = &armorAds->object();

    Object* gun = ui.node("Gun", hud, Place::at({1, 1}, {-24, -300}, {120, 56}));
    gp.GPZoom.Gun = gun;
    ui::Button* switchGun = ui.button("SwitchGun", gun, Place::fill(), "", [controls] {
        if (InputControl* c = controls()) c->nextWeapon();
    }, theme::kPanel, "gun_assault");
    // GunIcon goes on the picture inside the button, so the button needs a child named "Icon"; the
    // sprite named above is what it shows until the first update.
    switchGun->object().find("Icon")->addComponent<GunIcon>();

    Object* health = ui.node("HealthShop", hud, Place::at({0, 0}, {16, 244}, {84, 56}));
    // The shop buttons just open their offers through the extras; paying and adding health or
    // rounds is done from the offer dialogs.
    ui.button("HealthButton", health, Place::fill(), "+HP", [&extras] { extras.healthAnimate_in(); },
              theme::kPanel);
    Object* ammo = ui.node("AmmoShop", hud, Place::at({0, 0}, {108, 244}, {108, 56}));
    ui.button("AmmoButton", ammo, Place::fill(), "AMMO", [&extras] { extras.BulletAnimate_in(); },
              theme::kPanel);
    // Purchases and pickups refresh the same readout the magazine count writes.
    extras.TxtAmo = gp.GPMain.TxtAmmo;
}

ui::Text* panelTitle(UiFactory& ui, Object* panel, const std::string& title, const Color& color) {
    return ui.text("Title", panel, Place::at({0.5f, 0}, {0, 24}, {600, 60}), title,
                   TextStyle::of(46, color, HorizontalAlign::Center, true));
}

/// The tip line of the pause and result panels, between their readouts and their buttons.
ui::Text* hintLine(UiFactory& ui, Object* panel, const char* name, float top) {
    TextStyle s = TextStyle::of(20, theme::kTextDim);
    return ui.text(name, panel, Place::at({0.5f, 0}, {0, top}, {600, 52}), "", s);
}

/// A readout row of a result panel: the label ends left of the centre, the value starts
/// right of it, so neither runs into the other.
ui::Text* resultRow(UiFactory& ui, Object* panel, const char* labelName, const char* label,
                    const char* valueName, float top, float height, const TextStyle& value) {
    // The label is centred at -142 and spans -272 to -12; the value is centred at 122 and spans 12
    // to 232. That leaves 24 between them however long either text is aligned.
    constexpr float kGap = 12, kLabelWidth = 260, kValueWidth = 220;
    ui.text(labelName, panel, Place::at({0.5f, 0}, {-kGap - kLabelWidth / 2, top}, {kLabelWidth, height}),
            label, TextStyle::of(22, theme::kTextDim, HorizontalAlign::Right));
    return ui.text(valueName, panel, Place::at({0.5f, 0}, {kGap + kValueWidth / 2, top}, {kValueWidth, height}),
                   "0", value);
}

/// A dimmed full-screen backdrop with a centred dialog: the pause and result panels.
Object* dialog(UiFactory& ui, Object* root, const char* name, Vec2 size) {
    // The shade is the dialog's root and carries its name; the box inside is called "Panel". Paths
    // such as "Pause/Panel/Resume" depend on both names.
    Object* shade = &ui.image(name, root, Place::fill(), theme::kShade)->object();
    shade->addComponent<PointerReleasePanel>();
    ui.animate(shade, PanelMotion::Fade, PanelMotion::Fade, 0.25f);
    Object* box = &ui.panel("Panel", shade, Place::centre(size), theme::kPanel)->object();
    ui.animate(box, PanelMotion::Pop, PanelMotion::Fade, 0.3f);
    // The dialog starts hidden by its shade, and that is the object to switch on and off. Callers
    // receive the box to fill, so they go through box->parent() to reach the shade.
    shade->setActive(false);
    return box;
}

/// The menu's switches and look slider, set from the saved choices and saving each change
/// through the same settings code (the music itself follows "music" when play resumes).
void bindSettingsSwitches(Engine& engine, const SettingsSwitches& s) {
    PreferenceStore& prefs = engine.prefs();
    // Read once while the HUD is built; the controls then keep themselves in step through their
    // own change callbacks.
    const gamesettings::Choices saved = gamesettings::load(prefs);
    struct Switch {
        ui::Toggle* toggle;
        bool on;
        std::function<void(bool)> change;
    };
    // Each row ties a control to its saved value and to the function that stores a new one. For
    // quality, on means low quality, matching the saved flag.
    const Switch switches[] = {
        {s.sound, saved.sound, [&prefs](bool on) { gamesettings::setSound(prefs, on); }},
        {s.music, saved.music, [&prefs](bool on) { gamesettings::setMusic(prefs, on); }},
        {s.autoShoot, saved.autoShoot,
         [&prefs](bool on) { gamesettings::setAutoShoot(prefs, on); }},
        {s.quality, saved.lowQuality,
         [&engine](bool on) {
             // Quality is the one switch that also acts here: the choice is stored first and then
             // applied to the running engine.
             gamesettings::setLowQuality(engine.prefs(), on);
             gamesettings::applyQuality(engine, on);
         }},
    };
    for (const Switch& sw : switches) {
        // Set without notifying, so showing the saved value does not run the change callback and
        // write it back.
        sw.toggle->setIsOnWithoutNotify(sw.on);
        Object* background = sw.toggle->object().find("Background");
        // The background is the picture for off, so it is shown in the opposite state to the
        // switch; the callback below keeps the same rule.
        background->setActive(!sw.on);
        // The change function is copied into the callback because the switch table is a local that
        // ends with this function.
        sw.toggle->onValueChanged.push_back([change = sw.change, background](bool on) {
            background->setActive(!on);
            change(on);
        });
    }
    // Silent for the same reason as the toggles: loading the slider must not count as the player
    // moving it.
    s.sensitivity->setValueWithoutNotify(saved.sensitivity);
    s.sensitivity->onValueChanged.push_back(
        [&prefs](float v) { gamesettings::setSensitivity(prefs, v); });
}

void buildPause(UiFactory& ui, Object* root, GP_manager& gp, Object* settings) {
    Object* box = dialog(ui, root, "Pause", {640, 440});
    Object* pause = box->parent();
    // Both groups of gp get the shade, not the box, so switching either one hides the backdrop
    // with the dialog.
    gp.GPGamePause.Pause = pause;
    gp.GPMain.Pause = pause;
    panelTitle(ui, box, "PAUSED", theme::kAccent);
    gp.GPGamePause.hint = hintLine(ui, box, "hint", 92);
    auto close = [pause] { pause->setActive(false); };
    // Play is resumed before the panel goes; gp.Resume alone is not relied on to hide it.
    ui.button("Resume", box, Place::at({0.5f, 0}, {0, 156}, {360, 64}), "RESUME",
              [&gp, close] { gp.Resume(); close(); }, theme::kAccent);
    ui.button("Replay", box, Place::at({0.5f, 0}, {-95, 234}, {170, 56}), "RESTART",
              [&gp] { gp.Replay(); }, theme::kButton);
    ui.button("Home", box, Place::at({0.5f, 0}, {95, 234}, {170, 56}), "HOME",
              [&gp] { gp.Home(); }, theme::kButton);
    // The settings take the pause panel's place rather than showing it through their shade.
    ui.button("Settings", box, Place::at({0.5f, 0}, {0, 304}, {360, 50}), "SETTINGS",
              [&gp, settings, box] {
                  // Only the box is hidden, so the pause shade stays active under the settings.
                  // Their Close button brings this box back, which completes the round trip.
                  gp.setting();
                  box->setActive(false);
                  settings->setActive(true);
              }, theme::kButton);
    // This line and the offline one below share one place, so showing both would print one over
    // the other.
    Object* withNet = ui.node("BOTTOM", box, Place::at({0.5f, 1}, {0, -20}, {600, 40}));
    ui.text("Text", withNet, Place::fill(), "More missions and rewards wait in the menu.",
            TextStyle::of(20, theme::kTextDim));
    Object* withoutNet = ui.node("BOTTOM_withoutnet", box, Place::at({0.5f, 1}, {0, -20}, {600, 40}));
    ui.text("Text", withoutNet, Place::fill(), "Offline: rewards are saved on this device.",
            TextStyle::of(20, theme::kTextDim));
}

void buildSettings(UiFactory& ui, Object* root, GP_manager& gp, Object*& settingsOut) {
    Object* box = dialog(ui, root, "Settings", {760, 460});
    Object* panel = box->parent();
    // The shade is handed out for the pause button to open, which is why this runs before
    // buildPause.
    settingsOut = panel;
    panelTitle(ui, box, "SETTINGS", theme::kAccent);
    // The same width of 660 is given to the holding node and to the switches, so the two must be
    // changed together.
    bindSettingsSwitches(ui.engine(), buildSettingsSwitches(ui, ui.node("Choices", box,
                         Place::at({0.5f, 0}, {0, 100}, {660, 260})), 660));
    ui.button("Close", box, Place::at({0.5f, 1}, {0, -28}, {220, 56}), "BACK",
              [&gp, panel, root] {
                  // The pause box is found by path at press time, since it is built after this
                  // panel. If it is missing, the settings still close.
                  gp.unsetting();
                  panel->setActive(false);
                  if (Object* pauseBox = root->find("Pause/Panel")) pauseBox->setActive(true);
              }, theme::kAccent);
}

/// What a win earned, under the result's title: its stars, then kills, head shots and clock.
void buildWinRecord(UiFactory& ui, Object* box, GP_manager::GP_GameComplete& record) {
    // Starts on the picture for no stars, and keeps its proportions inside the 150 by 50 frame.
    ui::Image* stars = ui.image("Stars", box, Place::at({0.5f, 0}, {0, 90}, {150, 50}),
                                Color::white(), "stars_0");
    stars->preserveAspect = true;
    record.Stars = stars;
    struct Stat {
        const char* name;
        const char* label;
        // A reference into the record, so the loop below fills the caller's fields directly; a
        // copy here would leave them empty.
        Ref<ui::Text>& field;
    };
    Stat stats[] = {{"Kills", "KILLS", record.TxtKills},
                    {"Headshots", "HEAD SHOTS", record.TxtHeadshots},
                    {"Clock", "TIME", record.TxtClock}};
    for (size_t i = 0; i < std::size(stats); ++i) {
        // The index is made a float before 1 is taken off, as an unsigned 0 - 1 would wrap. The
        // offsets come out as -200, 0 and 200, and columns 190 wide leave 10 between them.
        Object* column = ui.node(stats[i].name, box,
                                 Place::at({0.5f, 0}, {(float(i) - 1) * 200, 148}, {190, 60}));
        ui.text("Label", column, Place::at({0.5f, 0}, {0, 0}, {190, 24}), stats[i].label,
                TextStyle::of(20, theme::kTextDim));
        stats[i].field = ui.text("Value", column, Place::at({0.5f, 0}, {0, 26}, {190, 34}), "0",
                                 TextStyle::of(30, theme::kText, HorizontalAlign::Center, true));
    }
}

void buildResult(UiFactory& ui, Object* root, GP_manager& gp, bool won) {
    // Title, what a win earned, the two readouts, the tip, then the buttons, top to bottom.
    constexpr float kWinRecord = 120;
    constexpr float kNextHeight = 62, kRowHeight = 56, kBottomMargin = 30;
    // A win pushes everything under the title down by 120 to make room for the stars and the
    // statistics, which end at 208; the reward row then starts at 220.
    const float top = won ? kWinRecord : 0;
    const float buttonsTop = 276 + top;
    // A win has a row for the next mission above Replay and Home: 396 + 62 + 16 puts them at 474,
    // and the box is 560 high. A loss puts them at 276 in a box of 362.
    float row = won ? buttonsTop + kNextHeight + 16 : buttonsTop;
    Object* box = dialog(ui, root, won ? "Gamecompleted" : "GameOver",
                         {680, row + kRowHeight + kBottomMargin});
    Object* panel = box->parent();
    panelTitle(ui, box, won ? "MISSION COMPLETE" : "MISSION FAILED",
               won ? theme::kGood : kFailedRed);
    // Filled piece by piece and copied into gp at the end when won; after a loss it is simply
    // dropped.
    GP_manager::GP_GameComplete record;
    if (won) buildWinRecord(ui, box, record);
    ui::Text* reward = resultRow(ui, box, "RewardLabel", "REWARD", "Reward", 100 + top, 48,
                                 TextStyle::of(38, theme::kAccent, HorizontalAlign::Left, true));
    ui::Text* quests = resultRow(ui, box, "QuestLabel", "QUESTS READY", "Quest", 152 + top, 40,
                                 TextStyle::of(30, theme::kText, HorizontalAlign::Left, true));
    ui::Text* hint = hintLine(ui, box, "Hint", 204 + top);
    if (won) {
        Place next = Place::at({0.5f, 0}, {0, buttonsTop}, {360, kNextHeight});
        record.Next = &ui.button("Next", box, next, "NEXT MISSION", [&gp] { gp.NextMission(); },
                                 theme::kAccent)
                           ->object();
        // The closing line takes exactly the place of the Next button and starts hidden, so a
        // finished campaign can swap one for the other without moving the rest.
        Place line = Place::at({0.5f, 0}, {0, buttonsTop}, {600, kNextHeight});
        Object* done = &ui.text("CampaignDone", box, line,
                                "THE CAMPAIGN IS COMPLETE",
                                TextStyle::of(26, theme::kGood, HorizontalAlign::Center, true))
                           ->object();
        done->setActive(false);
        record.CampaignDone = done;
    }
    // After a loss Replay is the main choice and gets the accent colour; after a win that colour
    // belongs to Next.
    ui.button("Replay", box, Place::at({0.5f, 0}, {-95, row}, {170, kRowHeight}), "REPLAY",
              [&gp] { gp.Replay(); }, won ? theme::kButton : theme::kAccent);
    ui.button("Home", box, Place::at({0.5f, 0}, {95, row}, {170, kRowHeight}), "HOME",
              [&gp] { gp.Home(); }, theme::kButton);
    if (won) {
        record.TxtCash1 = reward;
        record.TxtQuest = quests;
        record.Hint = hint;
        record.Gamecompleted = panel;
        // This replaces the whole group, so anything stored in GPGameCompleted earlier is
        // overwritten. New win fields have to be set on the record before this line.
        gp.GPGameCompleted = record;
    } else {
        // The loss group is filled field by field and has no stars, statistics or Next button.
        gp.GPGameOver.GameOver = panel;
        gp.GPGameOver.Cash = reward;
        gp.GPGameOver.Quest = quests;
        gp.GPGameOver.Hint = hint;
    }
}

void buildRateUs(UiFactory& ui, Object* root, GP_manager& gp, ExtraItemADs& extras) {
    Object* enjoying = dialog(ui, root, "EnjoyingWindow", {560, 260});
    panelTitle(ui, enjoying, "ENJOYING VELKRIN?", theme::kAccent);
    // Yes closes this window through gp and opens the rating window through the extras; No just
    // closes it.
    ui.button("Yes", enjoying, Place::at({0.5f, 1}, {-110, -30}, {200, 60}), "YES",
              [&gp, &extras] { gp.EnjoyingWindow_out(); extras.RateusAnimate_in(); },
              theme::kAccent);
    ui.button("No", enjoying, Place::at({0.5f, 1}, {110, -30}, {200, 60}), "NOT REALLY",
              [&gp] { gp.EnjoyingWindow_out(); }, theme::kButton);
    // The extras receive the shade so that the backdrop opens and closes along with its box.
    extras.EnjoyingWindow = enjoying->parent();

    Object* rate = dialog(ui, root, "RateusWindow", {560, 260});
    panelTitle(ui, rate, "RATE US", theme::kAccent);
    ui.text("Ask", rate, Place::at({0.5f, 0}, {0, 90}, {500, 60}),
            "A rating helps the survivors. It takes a moment.", TextStyle::of(22, theme::kTextDim));
    ui.button("Rate", rate, Place::at({0.5f, 1}, {-110, -30}, {200, 60}), "RATE",
              [&gp] { gp.RateUs(kRateUrl); }, theme::kAccent);
    ui.button("Later", rate, Place::at({0.5f, 1}, {110, -30}, {200, 60}), "LATER",
              [&extras] { extras.RateusAnimate_out(); }, theme::kButton);
    extras.RateusWindow = rate->parent();
}

void buildOffers(UiFactory& ui, Object* root, ExtraItemADs& extras) {
    Object* health = dialog(ui, root, "health", {520, 280});
    panelTitle(ui, health, "FIRST AID", theme::kGood);
    // The amount and price are plain text; the purchase itself is made in useButon_health, so a
    // change there has to be repeated here and in the notice.
    ui.text("Offer", health, Place::at({0.5f, 0}, {0, 96}, {460, 40}), "+10 health for 100 cash",
            TextStyle::of(24));
    // The video offers are told apart by name, and the extras' own object is passed along; the
    // armor offer on the HUD passes gp's object instead.
    ui.button("Watch", health, Place::at({0.5f, 0}, {0, 140}, {300, 44}), "WATCH A VIDEO: FREE",
              watchVideoFor(extras.object(), "Playmode_Health"), theme::kButton, "star");
    ui.button("Buy", health, Place::at({0.5f, 1}, {-110, -30}, {200, 60}), "BUY",
              [&extras] { extras.useButon_health(); }, theme::kAccent, "cash");
    ui.button("Close", health, Place::at({0.5f, 1}, {110, -30}, {200, 60}), "CLOSE",
              [&extras] { extras.healthAnimate_out(); }, theme::kButton);
    extras.health = health->parent();

    Object* bullets = dialog(ui, root, "bullets", {540, 280});
    panelTitle(ui, bullets, "AMMUNITION", theme::kAccent);
    ui.text("Offer", bullets, Place::at({0.5f, 0}, {0, 96}, {460, 40}), "+6 rounds for 100 cash",
            TextStyle::of(24));
    // The two video buttons are 256 wide and centred 134 to either side, which leaves 12 between
    // them and 8 to each edge of the 540 box.
    ui.button("Watch", bullets, Place::at({0.5f, 0}, {-134, 140}, {256, 44}), "VIDEO: +6 ROUNDS",
              watchVideoFor(extras.object(), "Playmode_Bullet"), theme::kButton, "star");
    ui.button("WatchGrenade", bullets, Place::at({0.5f, 0}, {134, 140}, {256, 44}),
              "VIDEO: +1 GRENADE", watchVideoFor(extras.object(), "Playmode_Grenade"),
              theme::kButton, "star");
    ui.button("Buy", bullets, Place::at({0.5f, 1}, {-110, -30}, {200, 60}), "BUY",
              [&extras] { extras.useButon_Bullet(); }, theme::kAccent, "cash");
    ui.button("Close", bullets, Place::at({0.5f, 1}, {110, -30}, {200, 60}), "CLOSE",
              [&extras] { extras.bulletAnimate_out(); }, theme::kButton);
    extras.bullets = bullets->parent();

    Object* lack = dialog(ui, root, "Lackofcash", {520, 260});
    panelTitle(ui, lack, "NOT ENOUGH CASH", theme::kDanger);
    // Both explanations lie in the same place and start active inside the hidden window, so the
    // one that does not apply must be switched off when it opens.
    extras.LackoffCash_Health = &ui.text("LackoffCash_Health", lack,
                                         Place::at({0.5f, 0}, {0, 96}, {460, 60}),
                                         "Finish missions to earn cash for first aid.",
                                         TextStyle::of(22, theme::kTextDim))->object();
    extras.LackoffCash_Bullet = &ui.text("LackoffCash_Bullet", lack,
                                         Place::at({0.5f, 0}, {0, 96}, {460, 60}),
                                         "Finish missions to earn cash for ammunition.",
                                         TextStyle::of(22, theme::kTextDim))->object();
    ui.button("Close", lack, Place::at({0.5f, 1}, {0, -30}, {200, 60}), "OK",
              [&extras] { extras.lackofcash_out(); }, theme::kButton);
    extras.Lackofcash = lack->parent();
}

/// A notice that slides in from the right below the clock.
Object* notice(UiFactory& ui, Object* root, const char* name, const std::string& message,
               const Color& color) {
    // Under the clock and the objective banner, clear of the minimap at the top right.
    Object* n = &ui.panel(name, root, Place::at({0.5f, 0}, {0, 176}, {360, 54}),
                          theme::kPanel)->object();
    // The stripe takes the first 8 of the left edge, and the text starts at 20 to stay clear of
    // it.
    ui.image("Stripe", n, Place::at({0, 0.5f}, {0, 0}, {8, 54}), color);
    ui.text("Text", n, {{-1, -1}, {20, 0}, {0, 0}}, message,
            TextStyle::of(24, color, HorizontalAlign::Left, true));
    ui.animate(n, PanelMotion::Pop, PanelMotion::Fade, 0.3f);
    n->setActive(false);
    return n;
}

// Every notice is built at the same place, so two shown together overlap, with the one created
// later on top. The order of these calls is therefore the drawing order.
void buildNotices(UiFactory& ui, Object* root, ExtraItemADs& extras, GP_animation& banners) {
    extras.healthEquiped = notice(ui, root, "healthEquiped", "+10 HEALTH", theme::kGood);
    extras.healthFull = notice(ui, root, "healthFull", "HEALTH IS FULL", theme::kText);
    extras.AmmoEquiped = notice(ui, root, "AmmoEquiped", "+6 ROUNDS", theme::kAccent);
    extras.MagazineFull = notice(ui, root, "MagazineFull", "AMMUNITION FULL", theme::kText);
    extras.armorEquiped = notice(ui, root, "armorEquiped", "ARMOR ON", {0.35f, 0.7f, 1, 1});
    extras.HeadShoot = notice(ui, root, "HeadShoot", "HEAD SHOT!", theme::kDanger);
    extras.FreeGrenade = notice(ui, root, "FreeGrenade", "+1 GRENADE", theme::kAccent);
    extras.TextMinesNearby = notice(ui, root, "TextMinesNearby", "MINES NEARBY", theme::kDanger);
    extras.TextExtraWarning =
        notice(ui, root, "TextExtraWarning", "BOMBER CLOSING IN", theme::kDanger);

    // Makes a hidden banner and returns its text, since both the text and the panel are needed:
    // the callers below take the panel as the text's parent. A banner spans 100 to 164 down, which
    // leaves 12 above the notices at 176.
    auto banner = [&](const char* name, const char* textName, const Color& color) {
        Object* b = &ui.panel(name, root, Place::at({0.5f, 0}, {0, 100}, {760, 64}),
                              theme::kPanel)->object();
        ui::Text* t = ui.text(textName, b, Place::fill(10), "", TextStyle::of(26, color, HorizontalAlign::Center, true));
        t->minimumFontSize = kLeastObjectiveSize;  // a long objective stays inside the banner
        ui.animate(b, PanelMotion::SlideTop, PanelMotion::SlideTop, 0.4f);
        b->setActive(false);
        return t;
    };
    banners.TxtTargetTask = banner("TargetTask", "TxtTargetTask", theme::kText);
    banners.TargetTask = banners.TxtTargetTask->object().parent();
    banners.TxtExtraTaskComple = banner("ExtraTaskComplete", "TxtExtraTaskComple", theme::kGood);
    banners.ExtraTaskComplete = banners.TxtExtraTaskComple->object().parent();
}

/// A wave mission's count under the clock and its banner below the notices.
void buildWaveHud(UiFactory& ui, Object* hud, Object* root) {
    // The component sits on the HUD, but its banner hangs from the canvas like the notices, so
    // hiding the HUD does not hide the banner by itself.
    auto* waves = hud->addComponent<WaveHud>();
    // The count starts at 90, exactly where the clock panel ends: 12 + 78.
    Object* count =
        &ui.panel("WaveCount", hud, Place::at({0.5f, 0}, {0, 90}, {160, 30}), theme::kPanel)
             ->object();
    waves->TxtWaveCount = ui.text("TxtWaveCount", count, Place::fill(), "",
                                  TextStyle::of(20, theme::kText, HorizontalAlign::Center, true));
    count->setActive(false);
    waves->WaveCount = count;
    // Starts at 236, 6 below the notices, which end at 176 + 54 = 230, so a wave and a notice can
    // be read together.
    Object* banner =
        &ui.panel("WaveBanner", root, Place::at({0.5f, 0}, {0, 236}, {520, 52}), theme::kPanel)
             ->object();
    waves->TxtWaveBanner =
        ui.text("TxtWaveBanner", banner, Place::fill(8), "",
                TextStyle::of(30, theme::kDanger, HorizontalAlign::Center, true));
    ui.animate(banner, PanelMotion::Pop, PanelMotion::Fade, 0.3f);
    banner->setActive(false);
    waves->WaveBanner = banner;
}

/// The map of the enemies round the player, top right, with the mission's objective below.
void buildMinimap(UiFactory& ui, Object* hud, ExtraItemADs& extras) {
    auto* map = hud->addComponent<Minimap>();
    // The map is centred only if the extras already know the player, so that field has to be set
    // before the HUD is built.
    if (extras.player) map->center = &extras.player->object();
    // The task is copied while building, and the label below takes the same text; a later change
    // of MissionTask is not followed here.
    map->objectiveText = PlayerPref::MissionTask;
    // Between the map's bottom edge and the gun box; a long objective is set smaller, then
    // shortened, rather than run into either.
    ui::Text* objective =
        ui.text("MinimapObjective", hud, Place::at({1, 0}, {-16, 290}, {440, 68}),
                map->objectiveText, TextStyle::of(22, theme::kText, HorizontalAlign::Right, true));
    objective->verticalAlign = VerticalAlign::Top;
    // The text is set at 22 and may shrink to this size to fit its 440 by 68 area.
    objective->minimumFontSize = kLeastObjectiveSize;
    objective->outline = true;  // read over snow and bright sky as well as over the night
}
/// The keys of the HUD's buttons on desktop, where a click always fires: each button shows
/// its key, and the keys of the shop and armor buttons press them (the back key, the
/// grenade key and the mouse wheel already reach the game).
void buildHudKeys(UiFactory& ui, Object* hud) {
    auto* keys = hud->addComponent<HudKeys>();
    // An empty action means the key only labels the button and does not press it, because the
    // press already arrives by another way. An empty last column marks a label with no action to
    // read its key from.
    const struct {
        const char* button;
        const char* action;  // the action whose key presses it
        const char* key;     // the label until the bindings are read
        const char* shows;   // the action whose key the label shows
    } table[] = {{"MainMenu/PauseButton", "", "Esc", "Device Back"},
                 {"garnade/GrenadeButton", "", "G", "Throw Grenade"},
                 {"Gun/SwitchGun", "", "Wheel", ""},
                 {"HealthShop/HealthButton", "First Aid", "H", "First Aid"},
                 {"AmmoShop/AmmoButton", "Buy Ammo", "J", "Buy Ammo"},
                 {"Armor/ArmorButton", "Armor", "K", "Armor"}};
    for (const auto& row : table) {
        // The paths repeat the names given by the top bar and the action buttons, so those must be
        // built first and renamed together with this table.
        Object* button = hud->find(row.button);
        // The tag grows with its text: "G" gives 27, "Esc" 53 and "Wheel" 79. It is measured on
        // the starting label, not on a key read in later.
        float width = 14 + 13 * static_cast<float>(std::string_view(row.key).size());
        Object* tag = &ui.panel("KeyHint", button, Place::at({0, 0}, {-6, -6}, {width, 28}),
                                {0, 0, 0, 0.75f})->object();
        ui::Text* label = ui.text("Key", tag, Place::fill(), row.key,
                                  TextStyle::of(22, theme::kAccent, HorizontalAlign::Center, true));
        // The tag is passed as well as its label, so the whole hint can be hidden and not just the
        // letters.
        keys->keys.push_back({row.action, button->getComponent<ui::Button>(), tag, row.shows, label});
    }
}

/// The hit-direction marker round the crosshair, the low-health vignette and heartbeat.
void buildDamageHud(UiFactory& ui, Object* hud) {
    auto* cues = hud->addComponent<DamageHud>();
    // The marker lies 170 above this centred pivot, so turning the pivot carries it round the
    // crosshair at a fixed distance.
    Object* pivot = ui.node("HitDirection", hud, Place::centre({2, 2}));
    ui::Image* marker = ui.image("HitMarker", pivot, Place::at({0.5f, 0.5f}, {0, -170}, {120, 16}),
                                 theme::kDanger);
    marker->preserveAspect = false;
    marker->raycastTarget = false;
    marker->object().setActive(false);
    cues->markerPivot = pivot;
    cues->marker = marker;

    // The vignette is a screen overlay on an object of its own, outside the canvas, so hiding the
    // HUD does not remove it.
    Object* edge = ui.engine().createObject("LowHealthVignette");
    auto* vignette = edge->addComponent<ScreenOverlay>();
    vignette->texture = DamageHud::vignetteImage();
    vignette->color = Color::white();
    vignette->order = 890;  // under the pain flash
    // Only the component is switched off; its object stays active, so enabling the overlay is
    // enough to show it.
    vignette->setEnabled(false);
    cues->vignette = vignette;

    auto* heartbeat = hud->addComponent<AudioSource>();
    heartbeat->clip = SoundLibrary::shared().get("heartbeat");
    // Loops once started, so whoever starts the heartbeat must also stop it; the next line keeps
    // it silent at the beginning.
    heartbeat->loop = true;
    heartbeat->playOnAwake = false;
    cues->heartbeat = heartbeat;
}
}  // namespace

void buildMissionHud(UiFactory& ui, GP_manager& gp, ExtraItemADs& extras, GP_animation& banners) {
    // The player's controls have a canvas of their own. It stays put away through the
    // briefing and the intro's fly-over, whose end brings it out; the end cut-scene puts it
    // away again.
    Object* fps = ui.canvas(kTouchCanvas, 5);
    Object* controls = ui.node("FPSMenu", fps, Place::fill());
    controls->addComponent<TouchControlsPanel>();
    gp.GPMain.FPSMenu = controls;
    // The canvas itself is hidden, not the FPSMenu node gp holds, so bringing the controls out
    // means activating the canvas.
    fps->setActive(false);
    Object* root = ui.canvas("GameCanvas", 10);
    extras.m_Canvas = root->getComponent<ui::Canvas>();
    // The banners share the canvas component of the extras, because both sets of panels hang from
    // the same root.
    banners.m_Canvas = extras.m_Canvas;
    // Made first under the canvas, so the scope, notices and dialogs added to the root later are
    // drawn over the HUD.
    Object* hud = ui.node("Menu", root, Place::fill());
    gp.GPMain.Menu = hud;
    // Jump and MoveInput are placed here as empty nodes under the touch controls, so they appear
    // and vanish with that canvas.
    gp.GPZoom.Jump = ui.node("Jump", controls, Place::at({1, 1}, {-140, -40}, {90, 90}));
    gp.GPZoom.MoveInput = ui.node("MoveInput", controls, Place::at({0, 1}, {40, -40}, {260, 260}));

    buildTopBar(ui, hud, gp, extras);
    buildHealthAndArmor(ui, hud, gp);
    buildCrosshairAndScope(ui, hud, root, gp);
    buildActionButtons(ui, hud, gp, extras);
    buildMinimap(ui, hud, extras);
    buildDamageHud(ui, hud);
    // Has to follow the top bar and the action buttons, whose buttons it finds by path.
    buildHudKeys(ui, hud);
    buildNotices(ui, root, extras, banners);
    buildWaveHud(ui, hud, root);
    // Filled in by buildSettings and captured by the pause panel's Settings button; with the calls
    // swapped, that button would hold a null pointer.
    Object* settings = nullptr;
    buildSettings(ui, root, gp, settings);
    buildPause(ui, root, gp, settings);
    settings->transform().setSiblingIndex(root->childCount());  // drawn over the pause panel
    // The results come after the reordering above, so they are drawn over both the pause and the
    // settings panels.
    buildResult(ui, root, gp, true);
    buildResult(ui, root, gp, false);
    buildRateUs(ui, root, gp, extras);
    buildOffers(ui, root, extras);

    // Added last because it needs buttons from three finished panels. The results are used without
    // a check, so renaming a dialog, its "Panel" box or one of these buttons means changing the
    // path here too.
    auto* back = root->addComponent<DesktopBackKey>();
    back->pauseButton = hud->find("MainMenu/PauseButton")->getComponent<ui::Button>();
    back->resumeButton = root->find("Pause/Panel/Resume")->getComponent<ui::Button>();
    back->settingsBackButton = root->find("Settings/Panel/Close")->getComponent<ui::Button>();
}

}  // namespace velkrin::content
