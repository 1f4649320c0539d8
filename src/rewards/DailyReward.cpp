/*
 * Keeps the daily claim in the preference store and drives the panel from it. The timer key holds
 * the stage: empty before the first claim, "Standby" from a claim until the server's time is
 * known, then a time of day. CheckTime fetches the server's clock and hands over to updateTime,
 * which stamps a fresh claim, frees the reward on a later date, or lets _configTimerSettings
 * measure the wait within one day. From there update drains _value, the fraction of the wait still
 * left, and starts CheckTime again at zero.
 */
#include "rewards/DailyReward.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/os/Network.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/Counting.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "rewards/TimeAnswer.h"
#include "rewards/mTimeManager.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "state/Wallet.h"

namespace velkrin {
namespace {

constexpr const char* kStandby = "Standby";

// Hours are not wrapped at a day: 3725 seconds read 01:02:05 and 90000 read 25:00:00. A negative
// total reads as zero.
std::string clockText(long long totalSeconds) {
    totalSeconds = std::max(0LL, totalSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", totalSeconds / 3600,
                  totalSeconds / 60 % 60, totalSeconds % 60);
    return text;
}

}  // namespace

void DailyReward::start() {
    showNextReward();
    // An empty key means nothing was claimed yet, so the first reward needs no server time.
    if (engine().prefs().getString(keys::kTimer).empty()) {
        log::info("==> Enableing button");
        enableButton();
    } else {
        disableButton();
        startRoutine("CheckTime", CheckTime());
    }
}

void DailyReward::update() {
    // _timerIsReady stays false until _configTimerSettings has set _endTime, and _timerComplete
    // keeps a finished wait from starting a check on each frame.
    if (!_timerIsReady || _timerComplete || engine().prefs().getString(keys::kTimer).empty())
        return;
    float period = static_cast<float>(_endTime.count());
    // _value is a fraction, so each frame takes off its share of the period; a period of zero
    // empties it at once.
    _value -= period > 0 ? engine().time().deltaTime / period : _value;
    if (_progress) _progress->fillAmount = std::max(0.0f, _value);
    showCountdown();
    if (_value <= 0) {
        validateTime();
        _timerComplete = true;
    }
}

void DailyReward::rewardClicked() {
    log::info("==> Claim Button Clicked");
    // Day and cash must be read before the keys below change, since nextStreakDay works from the
    // last claim.
    int day = nextStreakDay();
    int cash = cashForDay(day);
    PreferenceStore& prefs = engine().prefs();
    // The pay and the day it was for land together: a restart never pays the day twice.
    PreferenceStore::Batch claim(prefs);
    claimReward(cash);
    prefs.setInt(keys::kDailyRewardDay, day);
    // The claim's time is not known yet; the marker makes the next successful CheckTime store the
    // server's time and date, even after a restart.
    prefs.setString(keys::kTimer, kStandby);
    for (auto& handler : onClaimed) handler(cash);
    startRoutine("CheckTime", CheckTime());
}

void DailyReward::closerewardWindow() {
    if (dailybouns) dailybouns->setActive(false);
}

void DailyReward::claimReward(int x) {
    log::info("YOU EARN ", x, " REWARDS");
    Wallet(engine().prefs()).earn(Balance::Cash, x);
    if (!rewardLabel) return;
    // The label counts the cash up.
    auto* tweens = engine().service<TweenService>();
    // The step holds its own Ref and tests it, because the tween runs on after this call and the
    // label may be gone by then.
    Ref<ui::Text> label = rewardLabel;
    auto show = [label](float v) {
        if (label) label->text = "CLAIMED  +$" + std::to_string(static_cast<int>(v + 0.5f));
    };
    if (!tweens) return show(static_cast<float>(x));
    TweenSpec spec;
    spec.from = 0;
    spec.to = static_cast<float>(x);
    spec.duration = countingDuration(0, spec.to);
    spec.onStep = show;
    tweens->start(*this, spec);
}

void DailyReward::enableButton() {
    if (dailybouns) dailybouns->setActive(true);
    if (timerButton) timerButton->interactable = true;
    paintButton(ui::palette::kAccent);
    setCaption("CLAIM REWARD");
    // disableButton may have left CLAIMED TODAY in the label, so the offer is written again.
    showNextReward();
    if (countdownLabel) countdownLabel->text.clear();
}

void DailyReward::disableButton() {
    if (timerButton) timerButton->interactable = false;
    // Waiting looks like waiting: a grey button, and the panel says the reward was taken.
    paintButton(ui::palette::kPanelRaised);
    setCaption("NOT READY");
    if (rewardLabel && !engine().prefs().getString(keys::kTimer).empty())
        rewardLabel->text = "CLAIMED TODAY";
}

void DailyReward::paintButton(const Color& fill) {
    ui::Button* button = timerButton.get();
    if (!button) return;
    if (auto* image = button->object().getComponent<ui::Image>()) image->color = fill;
    if (timeLabel) timeLabel->color = ui::UiBuilder::captionColourFor(fill);
}

// Disables the button first, so an early exit leaves the reward unclaimable until a later check
// reaches updateTime.
Routine DailyReward::CheckTime() {
    disableButton();
    setCaption("Checking the time");
    log::info("==> Checking for new time");
    Ref<mTimeManager> manager = mTimeManager::sharedInstance;
    if (!manager) {
        log::warn("the daily reward has no time manager to ask");
        showStatus("The daily reward needs the time server.");
        co_return;
    }
    co_await manager->getTime();
    if (!manager) co_return;
    if (!manager->lastAnswerGood()) {
        // Nothing is stored; the reward waits until the server can be asked again.
        log::warn("the daily reward could not check the time: ", manager->lastProblem());
        showStatus(Network::reachable()
                       ? "The time server did not answer. The daily reward needs it."
                       : "You are offline. The daily reward needs the time server.");
        co_return;
    }
    showStatus("");
    updateTime();
    log::info("==> Time check complete!");
}

void DailyReward::updateTime() {
    if (!mTimeManager::sharedInstance) return;
    const mTimeManager& manager = *mTimeManager::sharedInstance;
    PreferenceStore& prefs = engine().prefs();
    // First check after a claim: the wait starts at the server's time now, not at the click.
    if (prefs.getString(keys::kTimer) == kStandby) {
        prefs.setString(keys::kTimer, manager.getCurrentTimeNow());
        prefs.setInt(keys::kDate, manager.getCurrentDateNow());
        log::info("Day had passed - configuring now");
        _configTimerSettings();
        return;
    }
    int today = manager.getCurrentDateNow();
    int claimed = prefs.getInt(keys::kDate);
    // A later date frees the reward whatever the hours: claimed at 23:00, it is claimable at
    // 00:05. On the same date the period decides.
    if (today > claimed) {
        log::info("Day has passed");
        enableButton();
    } else if (today == claimed) {
        log::info("Same Day - configuring now");
        _configTimerSettings();
    } else {
        log::info("error with date");
    }
}

// Subtracting two times of day works because updateTime calls this only on the claim's own date.
// Claimed at 08:00 (28800) and asked at 14:00 (50400), 21600 seconds have passed; of a 12-hour
// period (43200) 21600 remain, so _value becomes 0.5.
void DailyReward::_configTimerSettings() {
    if (!mTimeManager::sharedInstance) return;
    const mTimeManager& manager = *mTimeManager::sharedInstance;
    std::optional<int> claimedAt = parseTimeOfDay(engine().prefs().getString(keys::kTimer));
    std::optional<int> now = parseTimeOfDay(manager.getCurrentTimeNow());
    if (!claimedAt || !now) {
        // A damaged claim time cannot be waited out; the next claim writes a good one.
        log::warn("the stored claim time \"", engine().prefs().getString(keys::kTimer),
                  "\" is not a time of day; the reward is claimable again");
        _timerComplete = true;
        enableButton();
        return;
    }
    _startTime = TimeSpan(*claimedAt);
    _endTime = TimeSpan(hours * 3600LL + minutes * 60LL + seconds);
    TimeSpan elapsed = TimeSpan(*now) - _startTime;
    _remainingTime = _endTime - elapsed;
    setProgressWhereWeLeftOff();
    if (elapsed >= _endTime) {
        _timerComplete = true;
        enableButton();
    } else {
        _timerComplete = false;
        disableButton();
        _timerIsReady = true;
        showCountdown();
    }
}

void DailyReward::setProgressWhereWeLeftOff() {
    float period = static_cast<float>(_endTime.count());
    float remaining = static_cast<float>(_remainingTime.count());
    // A server clock set back within the day leaves more than the period: show it full.
    _value = period > 0 ? std::clamp(remaining / period, 0.0f, 1.0f) : 0.0f;
    if (_progress) _progress->fillAmount = _value;
}

void DailyReward::validateTime() {
    log::info("==> Validating time to make sure no speed hack!");
    startRoutine("CheckTime", CheckTime());
}

// A claim on the next date continues the run, one on the same date repeats its day, and any other
// gap, or none that can be told, starts at 1. With day 3 stored, claims one, zero and two dates
// later give 4, 3 and 1.
int DailyReward::nextStreakDay() const {
    const PreferenceStore& prefs = engine().prefs();
    if (prefs.getString(keys::kTimer).empty()) return 1;
    int last = prefs.getInt(keys::kDailyRewardDay);
    int today =
        mTimeManager::sharedInstance ? mTimeManager::sharedInstance->getCurrentDateNow() : 0;
    std::optional<long long> gap = daysBetween(prefs.getInt(keys::kDate), today);
    if (gap == 1) return last + 1;
    if (gap == 0) return std::max(last, 1);
    return 1;
}

// The stored day may grow past the cap: at 100 per day, day 3 pays 300 and day 9 pays 700.
int DailyReward::cashForDay(int day) const {
    return RewardToEarn * std::clamp(day, 1, kLongestStreak);
}

void DailyReward::setCaption(const char* caption) {
    if (timeLabel) timeLabel->text = caption;
}

// An empty text hides the label's object, which is how CheckTime clears an old problem.
void DailyReward::showStatus(const std::string& text) {
    if (!statusLabel) return;
    statusLabel->text = text;
    statusLabel->object().setActive(!text.empty());
}

void DailyReward::showNextReward() {
    int day = nextStreakDay();
    if (rewardLabel)
        rewardLabel->text = "DAY " + std::to_string(day) + "   $" + std::to_string(cashForDay(day));
}

void DailyReward::showCountdown() {
    if (!countdownLabel) return;
    // Turns the fraction back into seconds, rounded: 0.5 of 43200 is 21600, shown as 06:00:00.
    long long left = static_cast<long long>(_value * static_cast<float>(_endTime.count()) + 0.5f);
    countdownLabel->text = "NEXT REWARD IN " + clockText(left);
}

}  // namespace velkrin
