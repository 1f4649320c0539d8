#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "rewards/FortuneWheelSector.h"

namespace velkrin {
class AudioSource;
namespace ui {
class Button;
class Text;
}  // namespace ui

/// The fortune wheel panel. The winning sector is drawn by weight before the wheel turns;
/// the wheel then turns five times plus the sector's angle over four seconds and shows the
/// sector's reward. One spin is free whenever the free-turn period has run out (kept across
/// runs under "LastFreeTurnTimeTicks"); other spins cost `TurnCost` of the player's stored
/// cash, which is the wheel's balance. The prize is saved with the spin's cost (or its free
/// turn) in one batch the moment it is drawn, so quitting while the wheel turns loses
/// neither.
class FortuneWheelManager : public Behaviour {
public:
    Ref<ui::Button> PaidTurnButton;
    Ref<ui::Button> FreeTurnButton;
    Ref<Object> Circle;
    Ref<ui::Text> DeltaCoinsText;
    Ref<ui::Text> CurrentCoinsText;
    Ref<Object> NextTurnTimerWrapper;
    Ref<ui::Text> NextFreeTurnTimerText;
    int TurnCost = 300;
    bool _isStarted = false;
    std::vector<FortuneWheelSector> Sectors;
    float _finalAngle = 0;
    float _startAngle = 0;
    float _currentLerpRotationTime = 0;
    int _currentCoinsAmount = 0;
    int _previousCoinsAmount = 0;
    int TimerMaxHours = 0, TimerMaxMinutes = 0, TimerMaxSeconds = 10;
    int _timerRemainingHours = 0, _timerRemainingMinutes = 0, _timerRemainingSeconds = 0;
    /// When the next free turn comes, in local ticks.
    long long _nextFreeTurnTime = 0;
    static constexpr const char* LAST_FREE_TURN_TIME_NAME = "LastFreeTurnTimeTicks";
    bool IsPaidTurnEnabled = true;
    bool IsFreeTurnEnabled = true;
    bool _isFreeTurnAvailable = false;
    /// Index in `Sectors` of the sector the current spin stops on; -1 before the first.
    int _finalSector = -1;

    // The show around the draw; each is optional.
    Ref<Object> Pointer;        // tips back at each peg it passes
    Ref<AudioSource> PegClick;  // clicks at each peg
    Ref<AudioSource> WinSound;  // plays when the wheel stops
    Ref<Object> WinFlash;       // blinks over the winning sector
    Ref<ui::Text> WinText;      // names what was won
    /// Called after a spin or a win changed a stored balance (the menu refreshes its own).
    std::vector<std::function<void()>> onBalanceChanged;

    /// The device's local date and time as ticks; tests replace it.
    std::function<long long()> now;

    static constexpr float kSpinSeconds = 4;
    static constexpr float kFullTurns = 1800;

    FortuneWheelManager();

    void onEnable() override;
    void onDisable() override;
    void update() override;

    void TurnWheelButtonClick();
    void TurnWheelForFree();
    void TurnWheelForCoins();
    void TurnWheel(bool isFree);
    /// Draws the winning sector by weight from the game's random engine.
    int drawSector();

    void SetNextFreeTime();
    void UpdateFreeTurnTimer();
    void ShowTurnButtons();
    void ShowFreeTurnButton();
    void ShowPaidTurnButton();
    static void EnableButton(ui::Button* button);
    static void DisableButton(ui::Button* button);
    void EnableFreeTurnButton();
    void DisableFreeTurnButton();
    void EnablePaidTurnButton();
    void DisablePaidTurnButton();
    void ResetTimer();

    Routine HideCoinsDelta();
    Routine UpdateCoinsAmount();

    /// Sector i of n rests under the pointer at (360 / n) * (i + 1) degrees, on whole numbers.
    static int sectorAngle(int index, int count);
    /// The sector a draw of `r` (1 up to the total weight less one) lands on.
    static int sectorForDraw(const std::vector<FortuneWheelSector>& sectors, int r);
    /// The eased share 0..1 of the spin done after `t` of its four seconds (as a share).
    static float easeSpin(float t);

private:
    void finishSpin();
    /// Shows what the stopped wheel's sector paid at the draw.
    void showPrize(const FortuneWheelSector& sector);
    void showDelta(const std::string& text);
    void announce(const std::string& what);
    void balanceChanged();
    int pegUnder(float angle) const;
    void tickPegs(float angle);
    Routine FlashWin();
    int pegIndex_ = 0;
    float pointerKick_ = 0;
};

}  // namespace velkrin
