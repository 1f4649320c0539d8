#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace velkrin {
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// The daily reward panel: one claim per waiting period, timed by the time server's clock.
/// The device only animates a local countdown; when it ends the server is asked again, and
/// only the server's answer makes the reward claimable. Every claim pays cash that grows
/// with consecutive days: `RewardToEarn` times the day of the run, up to `kLongestStreak`.
class DailyReward : public Behaviour {
public:
    using TimeSpan = std::chrono::seconds;
    static constexpr int kLongestStreak = 7;

    Ref<ui::Text> timeLabel;
    Ref<ui::Button> timerButton;
    Ref<ui::Image> _progress;
    int hours = 12;
    int minutes = 0;
    int seconds = 0;
    bool _timerComplete = false;
    bool _timerIsReady = false;
    TimeSpan _startTime{0};
    TimeSpan _endTime{0};
    TimeSpan _remainingTime{0};
    float _value = 1.0f;
    int RewardToEarn = 100;
    Ref<Object> dailybouns;

    // What the panel shows besides the button; each is optional.
    Ref<ui::Text> rewardLabel;     // the next claim's day and cash
    Ref<ui::Text> countdownLabel;  // the time left while waiting
    Ref<ui::Text> statusLabel;     // why the reward cannot be checked (no time server)
    /// Called with the cash of each claim, after it is stored (the menu counts its balance).
    std::vector<std::function<void(int cash)>> onClaimed;

    void start() override;
    void update() override;

    void rewardClicked();
    void closerewardWindow();
    void claimReward(int x);
    void enableButton();
    void disableButton();
    void paintButton(const Color& fill);
    void updateTime();
    void _configTimerSettings();
    void setProgressWhereWeLeftOff();
    void validateTime();
    Routine CheckTime();

    /// The day of the run the next claim continues (1 when it starts a new run) and its cash.
    int nextStreakDay() const;
    int cashForDay(int day) const;

private:
    void setCaption(const char* caption);
    void showStatus(const std::string& text);
    void showNextReward();
    void showCountdown();
};

}  // namespace velkrin
