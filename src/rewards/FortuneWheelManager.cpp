/*
 * Runs a prize wheel whose outcome is settled before it turns. TurnWheel draws the sector and
 * books the turn and its prize in the store at once; the rotation only leads up to the sector
 * already drawn. While a spin runs, update advances it each frame until finishSpin shows the prize
 * and calls the balance handlers. _currentCoinsAmount is therefore the balance on display and can
 * lag behind the wallet during a spin. Alongside, the free turn's timer compares the clock with a
 * stored tick count, and the buttons are set from these states each frame.
 */
#include "rewards/FortuneWheelManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/LocalTicks.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "state/Wallet.h"

namespace velkrin {
namespace {

constexpr float kDeltaSeconds = 1.0f;    // the balance's change stays up this long
constexpr float kCountSeconds = 0.5f;    // the balance counts to its new value this fast
constexpr float kPointerKick = 22.0f;    // degrees the pointer tips back at a peg
constexpr float kPointerRelax = 160.0f;  // degrees per second it falls back
constexpr int kFlashes = 4;
constexpr float kFlashSeconds = 0.14f;

void setShown(Object* o, bool shown) {
    if (o) o->setActive(shown);
}

void setShown(const Ref<ui::Text>& text, bool shown) {
    if (ui::Text* t = text.get()) t->object().setActive(shown);
}

/// "+5 MEDALS": a sign or prefix, the amount and, when given, its unit.
std::string amountText(const char* prefix, int amount, const char* unit = "") {
    std::string text = prefix;
    text += std::to_string(amount);
    text += unit;
    return text;
}

// The whole text must be one number from 0 up: an empty string, "12x", "-5" and a value too large
// for long long all give no result.
std::optional<long long> parseTicks(const std::string& text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return {};
    return value;
}

}  // namespace

FortuneWheelManager::FortuneWheelManager()
    : now([] { return localTicks(std::chrono::system_clock::now()); }) {}

void FortuneWheelManager::onEnable() {
    PreferenceStore& prefs = engine().prefs();
    _currentCoinsAmount = Wallet(prefs).balance(Balance::Cash);
    _previousCoinsAmount = _currentCoinsAmount;
    if (CurrentCoinsText) CurrentCoinsText->text = std::to_string(_currentCoinsAmount);
    for (FortuneWheelSector& sector : Sectors)
        if (sector.ValueTextObject)
            sector.ValueTextObject->text = std::to_string(sector.RewardValue);
    setShown(DeltaCoinsText, false);
    setShown(WinText, false);
    setShown(WinFlash.get(), false);
    if (!IsFreeTurnEnabled) {
        setShown(NextTurnTimerWrapper.get(), false);
        return;
    }
    std::string stored = prefs.getString(LAST_FREE_TURN_TIME_NAME);
    bool readable = parseTicks(stored).has_value();
    if (prefs.hasKey(LAST_FREE_TURN_TIME_NAME) && !readable)
        log::warn("the wheel's last free turn \"", stored,
                  "\" is not a time; its period starts now");
    // A missing or unreadable time becomes now, so a first visit waits a full period. It must be
    // stored before SetNextFreeTime reads it back.
    if (!readable) prefs.setString(LAST_FREE_TURN_TIME_NAME, std::to_string(now()));
    SetNextFreeTime();
}

void FortuneWheelManager::onDisable() {
    // A spin closed before it stops still pays what it drew.
    if (_isStarted) finishSpin();
}

void FortuneWheelManager::update() {
    ShowTurnButtons();
    if (IsFreeTurnEnabled) UpdateFreeTurnTimer();
    if (Pointer && pointerKick_ > 0) {
        pointerKick_ = std::max(0.0f, pointerKick_ - kPointerRelax * engine().time().deltaTime);
        Pointer->transform().setLocalEulerAngles({0, 0, -pointerKick_});
    }
    if (!_isStarted) return;
    _currentLerpRotationTime += engine().time().deltaTime;
    if (_currentLerpRotationTime > kSpinSeconds) {
        finishSpin();
        return;
    }
    float eased = std::clamp(easeSpin(_currentLerpRotationTime / kSpinSeconds), 0.0f, 1.0f);
    float angle = _startAngle + (_finalAngle - _startAngle) * eased;
    if (Circle) Circle->transform().setLocalEulerAngles({0, 0, angle});
    tickPegs(angle);
}

void FortuneWheelManager::TurnWheelButtonClick() {
    // A free turn goes first, so no cash is spent while one is waiting.
    if (_isFreeTurnAvailable)
        TurnWheelForFree();
    else if (IsPaidTurnEnabled && _currentCoinsAmount >= TurnCost)
        TurnWheelForCoins();
}

void FortuneWheelManager::TurnWheelForFree() {
    TurnWheel(true);
}
void FortuneWheelManager::TurnWheelForCoins() {
    TurnWheel(false);
}

void FortuneWheelManager::TurnWheel(bool isFree) {
    // The buttons guard these, but the balance is the player's stored cash: never let a
    // second spin cut one short or a paid spin take the cash below zero.
    if (Sectors.empty() || _isStarted) return;
    if (isFree ? !_isFreeTurnAvailable : _currentCoinsAmount < TurnCost) {
        log::info("the wheel refuses a ",
                  isFree ? "free turn before its time" : "paid turn: too few coins");
        return;
    }
    int winner = drawSector();
    const FortuneWheelSector& prize = Sectors[static_cast<size_t>(winner)];
    PreferenceStore& prefs = engine().prefs();
    {
        PreferenceStore::Batch spin(prefs);  // the turn and its prize land together
        Wallet wallet(prefs);
        // _currentCoinsAmount is only a cached copy, so spend has the last word; if it refuses,
        // the return comes before the prize is earned or any spin state changes.
        if (isFree)
            prefs.setString(LAST_FREE_TURN_TIME_NAME, std::to_string(now()));
        else if (!wallet.spend(Balance::Cash, TurnCost))
            return;
        wallet.earn(prize.Reward, prize.RewardValue);
    }
    _currentLerpRotationTime = 0;
    // The target is absolute, not added to _startAngle, so the stop fits the winner wherever the
    // wheel rested. Of 8 sectors, winner 2 ends 135 degrees past kFullTurns.
    _finalAngle =
        kFullTurns + static_cast<float>(sectorAngle(winner, static_cast<int>(Sectors.size())));
    _finalSector = winner;
    _isStarted = true;
    _previousCoinsAmount = _currentCoinsAmount;
    // Starting from the resting angle's index keeps the first frame from clicking for a peg that
    // was not passed.
    pegIndex_ = pegUnder(_startAngle);
    setShown(WinText, false);
    if (isFree) {
        SetNextFreeTime();
        return;
    }
    // With 1000 in hand, a cost of 100 and a cash prize of 500, the store already holds 1400 while
    // the display counts down to 900; showPrize later takes it up to 1400.
    _currentCoinsAmount -= TurnCost;  // the prize shows when the wheel stops
    showDelta(amountText("-", TurnCost));
    startRoutine("HideCoinsDelta", HideCoinsDelta());
    // An older count still running would write the same label as the new one.
    stopRoutine("UpdateCoinsAmount");
    startRoutine("UpdateCoinsAmount", UpdateCoinsAmount());
}

int FortuneWheelManager::drawSector() {
    int total = 0;
    for (const FortuneWheelSector& sector : Sectors) total += sector.Probability;
    // The total itself is never drawn.
    return sectorForDraw(Sectors, engine().random().range(1, total));
}

void FortuneWheelManager::finishSpin() {
    _currentLerpRotationTime = kSpinSeconds;
    _isStarted = false;
    // Dropping the whole turns lets the next spin run forward through them again.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    bool shown = object().activeInHierarchy();
    // A hidden wheel gets no further frames to reach its end, so it is set there directly; the
    // sound and the routines are skipped as well.
    if (!shown && Circle) Circle->transform().setLocalEulerAngles({0, 0, _startAngle});
    showPrize(Sectors[static_cast<size_t>(_finalSector)]);
    balanceChanged();
    if (!shown) return;
    if (AudioSource* sound = WinSound.get(); sound && PlayerPref::IsSoundOn) sound->play();
    startRoutine("HideCoinsDelta", HideCoinsDelta());
    startRoutine("FlashWin", FlashWin());
}

void FortuneWheelManager::showPrize(const FortuneWheelSector& sector) {
    int n = sector.RewardValue;
    switch (sector.Reward) {
        case Balance::Medals:
            return announce(amountText("+", n, n == 1 ? " MEDAL" : " MEDALS"));
        case Balance::Grenades:
            return announce(amountText("+", n, n == 1 ? " GRENADE" : " GRENADES"));
        case Balance::Armor:
            return announce(amountText("+", n, n == 1 ? " ARMOR KIT" : " ARMOR KITS"));
        case Balance::Cash: break;
    }
    // Read back from the wallet, which has held the prize since TurnWheel; adding it here would
    // count it twice.
    _currentCoinsAmount = Wallet(engine().prefs()).balance(Balance::Cash);
    // The change beside the balance is the announcement: the prize is not said twice.
    showDelta(amountText("+", n));
    if (!object().activeInHierarchy()) {
        _previousCoinsAmount = _currentCoinsAmount;
        return;
    }
    stopRoutine("UpdateCoinsAmount");
    startRoutine("UpdateCoinsAmount", UpdateCoinsAmount());
}

void FortuneWheelManager::SetNextFreeTime() {
    _timerRemainingHours = TimerMaxHours;
    _timerRemainingMinutes = TimerMaxMinutes;
    _timerRemainingSeconds = TimerMaxSeconds;
    long long last =
        parseTicks(engine().prefs().getString(LAST_FREE_TURN_TIME_NAME)).value_or(now());
    long long period = TimerMaxHours * 3600LL + TimerMaxMinutes * 60LL + TimerMaxSeconds;
    _nextFreeTurnTime = last + period * kTicksPerSecond;
    // Cleared even when the stored time is long past; the next UpdateFreeTurnTimer sets it again.
    _isFreeTurnAvailable = false;
}

// Once a turn is due the timer rests, with "Ready!" left in place, until SetNextFreeTime clears
// the flag.
void FortuneWheelManager::UpdateFreeTurnTimer() {
    if (_isFreeTurnAvailable) return;
    // Whole days count as hours: a period longer than a day waits all of it.
    long long left = (_nextFreeTurnTime - now()) / kTicksPerSecond;
    _timerRemainingHours = static_cast<int>(left / 3600);
    _timerRemainingMinutes = static_cast<int>(left / 60 % 60);
    _timerRemainingSeconds = static_cast<int>(left % 60);
    // An overdue turn makes all three parts zero or negative, so it passes as well. Part seconds
    // were cut off, so the turn is ready within the last second.
    if (_timerRemainingHours <= 0 && _timerRemainingMinutes <= 0 && _timerRemainingSeconds <= 0) {
        if (NextFreeTurnTimerText) NextFreeTurnTimerText->text = "Ready!";
        _isFreeTurnAvailable = true;
        return;
    }
    if (!NextFreeTurnTimerText) return;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", _timerRemainingHours, _timerRemainingMinutes,
                  _timerRemainingSeconds);
    NextFreeTurnTimerText->text = text;
}

// A due free turn takes the place of the paid button. With paid turns off, the free button stays
// in view, disabled, until its time.
void FortuneWheelManager::ShowTurnButtons() {
    if (_isFreeTurnAvailable) {
        ShowFreeTurnButton();
        EnableFreeTurnButton();
    } else if (IsPaidTurnEnabled) {
        ShowPaidTurnButton();
        if (_isStarted || _currentCoinsAmount < TurnCost)
            DisablePaidTurnButton();
        else
            EnablePaidTurnButton();
    } else {
        ShowFreeTurnButton();
        DisableFreeTurnButton();
    }
}

void FortuneWheelManager::ShowFreeTurnButton() {
    if (FreeTurnButton) FreeTurnButton->object().setActive(true);
    if (PaidTurnButton) PaidTurnButton->object().setActive(false);
}

void FortuneWheelManager::ShowPaidTurnButton() {
    if (PaidTurnButton) PaidTurnButton->object().setActive(true);
    if (FreeTurnButton) FreeTurnButton->object().setActive(false);
}

void FortuneWheelManager::EnableButton(ui::Button* button) {
    if (!button) return;
    button->interactable = true;
    button->normalColor = Color::white();
}

void FortuneWheelManager::DisableButton(ui::Button* button) {
    if (!button) return;
    button->interactable = false;
    button->disabledColor = {1, 1, 1, 0.5f};
}

void FortuneWheelManager::EnableFreeTurnButton() {
    EnableButton(FreeTurnButton.get());
}
void FortuneWheelManager::DisableFreeTurnButton() {
    DisableButton(FreeTurnButton.get());
}
void FortuneWheelManager::EnablePaidTurnButton() {
    EnableButton(PaidTurnButton.get());
}
void FortuneWheelManager::DisablePaidTurnButton() {
    DisableButton(PaidTurnButton.get());
}

// Only the stored time goes; the wait in progress is kept. The next onEnable with free turns on
// finds no time and starts a full period, so this does not grant a turn.
void FortuneWheelManager::ResetTimer() {
    engine().prefs().deleteKey(LAST_FREE_TURN_TIME_NAME);
}

Routine FortuneWheelManager::HideCoinsDelta() {
    co_await wait(kDeltaSeconds);
    setShown(DeltaCoinsText, false);
}

Routine FortuneWheelManager::UpdateCoinsAmount() {
    // Counting from 1000 to 900, the label shows 950 after 0.25 seconds. The loop ends before the
    // share reaches 1, so the exact amount is written after it.
    for (float elapsed = 0; elapsed < kCountSeconds; elapsed += engine().time().deltaTime) {
        float share = std::clamp(elapsed / kCountSeconds, 0.0f, 1.0f);
        int shown = static_cast<int>(
            std::floor(static_cast<float>(_previousCoinsAmount) +
                       static_cast<float>(_currentCoinsAmount - _previousCoinsAmount) * share));
        if (CurrentCoinsText) CurrentCoinsText->text = std::to_string(shown);
        co_await endOfFrame();
    }
    _previousCoinsAmount = _currentCoinsAmount;
    if (CurrentCoinsText) CurrentCoinsText->text = std::to_string(_currentCoinsAmount);
}

Routine FortuneWheelManager::FlashWin() {
    Object* flash = WinFlash.get();
    if (!flash) co_return;
    // Even steps show and odd steps hide, so 4 flashes are 8 waits of 0.14, about 1.12 seconds.
    // The object can go away during a wait, hence the test on each step.
    for (int i = 0; i < kFlashes * 2; ++i) {
        if (!WinFlash) co_return;
        flash->setActive(i % 2 == 0);
        co_await wait(kFlashSeconds);
    }
    if (WinFlash) flash->setActive(false);
}

// Rest angles start one sector on: of 8, index 0 rests at 45 degrees and index 7 at 360. A count
// of 0 gives 0 instead of dividing by it.
int FortuneWheelManager::sectorAngle(int index, int count) {
    return count > 0 ? 360 / count * (index + 1) : 0;
}

// Walks the running sum until it reaches r. With probabilities 10, 20 and 70, an r of 10 gives
// index 0, 11 to 30 give 1 and 31 gives 2. An r above the total falls back to index 0.
int FortuneWheelManager::sectorForDraw(const std::vector<FortuneWheelSector>& sectors, int r) {
    int running = 0;
    for (size_t i = 0; i < sectors.size(); ++i) {
        running += sectors[i].Probability;
        if (running >= r) return static_cast<int>(i);
    }
    return 0;
}

// The polynomial 6t^5 - 15t^4 + 10t^3 runs from 0 to 1 with no speed at either end, so the wheel
// starts and stops smoothly; t = 0.5 gives 0.5.
float FortuneWheelManager::easeSpin(float t) {
    return t * t * t * (t * (6 * t - 15) + 10);
}

void FortuneWheelManager::showDelta(const std::string& text) {
    if (!DeltaCoinsText) return;
    DeltaCoinsText->text = text;
    DeltaCoinsText->object().setActive(true);
}

void FortuneWheelManager::balanceChanged() {
    for (auto& handler : onBalanceChanged) handler();
}

void FortuneWheelManager::announce(const std::string& what) {
    if (WinText) {
        WinText->text = what;
        WinText->object().setActive(true);
    }
}

int FortuneWheelManager::pegUnder(float angle) const {
    // A peg sits between each two sectors, half a sector from each sector's rest angle.
    float size = 360.0f / static_cast<float>(std::max<size_t>(Sectors.size(), 1));
    // With 8 sectors the pegs pass at 22.5, 67.5 and so on: angle 0 gives -1, 30 gives 0 and 70
    // gives 1. A plain cast would round the -0.5 at angle 0 up to 0 and lose the first peg.
    return static_cast<int>(std::floor((angle - size / 2) / size));
}

void FortuneWheelManager::tickPegs(float angle) {
    int peg = pegUnder(angle);
    // Only the index is compared, so several pegs passed in one frame make a single click.
    if (peg == pegIndex_) return;
    pegIndex_ = peg;
    if (AudioSource* click = PegClick.get(); click && PlayerPref::IsSoundOn)
        click->playOneShot(click->clip);
    // Set, not added, so pegs in quick succession cannot tip the pointer past 22 degrees; update
    // lets it fall back in about 0.14 seconds.
    pointerKick_ = kPointerKick;
    if (Pointer) Pointer->transform().setLocalEulerAngles({0, 0, -pointerKick_});
}

}  // namespace velkrin
