#pragma once

namespace velkrin {
class Engine;
class Object;
class DailyReward;
class mTimeManager;
class SceneBuild;
}  // namespace velkrin

namespace velkrin::content {

inline constexpr const char* kDailyRewardScene = "dailyreward";

/// Builds the daily reward under `parent` (a panel container of a screen's canvas): an
/// always-active "DailyReward" element carrying the behaviour, and below it the panel
/// "dailybouns" (hidden until the reward is claimable or the menu opens it) with the title,
/// the progress ring, the day's cash, the countdown, a notice line, the claim button
/// "ClaimButton" and the close button "Close".
DailyReward& buildDailyRewardPanel(Engine& engine, Object* parent);

/// The time keeper the panel asks: a root object "mTimeManager", kept alive across scenes.
mTimeManager& addTimeManager(Engine& engine);

/// A test bed: the panel alone over a dark backdrop, open from the start.
void buildDailyRewardScene(SceneBuild& build);

}  // namespace velkrin::content
