#pragma once
#include "content/menu/MenuBuild.h"

// One builder per panel of the menu scene, each in its own file. Each returns the panel's
// root object, built hidden, and wires what the menu behaviours need from it.
namespace velkrin::content {

/// "MainMenu": the title, the balances and the buttons that open every other panel.
Object* buildMainMenuPanel(MenuBuild& b);
/// "LevelSelection": the level map, one card per mission.
Object* buildLevelMapPanel(MenuBuild& b);
/// "Shop": the weapon shop.
Object* buildShopPanel(MenuBuild& b);
/// "Quest": the quest list.
Object* buildQuestPanel(MenuBuild& b);
/// "Score": the lifetime statistics.
Object* buildScorePanel(MenuBuild& b);
/// "Setting": sound, music, controls and quality.
Object* buildSettingsPanel(MenuBuild& b);
/// "DailyReward": the once-a-day reward window (its panel "dailybouns" pops over the menu).
Object* buildDailyRewardWindow(MenuBuild& b);
/// "FortuneWheel": the fortune wheel window.
Object* buildWheelPanel(MenuBuild& b);
/// "Exit_window": asks whether to leave the game.
Object* buildExitWindow(MenuBuild& b);

}  // namespace velkrin::content
