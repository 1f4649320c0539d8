/*
 * Sets up the daily reward panel against a local time server and gives tests short ways to open
 * it, claim and read the result. The constructor starts the server, points the web service at it
 * and registers two scenes; `openPanel` stores the waiting period, loads the panel's scene and
 * settles. Time checks run as routines over several frames, so the opening, returning and claiming
 * helpers end in `settle`, and values are read after that.
 */
#include "DailyRewardFixture.h"

#include <chrono>
#include <thread>

#include "content/rewards/DailyRewardView.h"
#include "content/ui/UiFactory.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/web/WebService.h"
#include "state/PrefKeys.h"

namespace velkrin::test {

DailyRewardFixture::DailyRewardFixture() {
    // Forces the online mode so the tests don't depend on the machine's own connection; the
    // destructor puts it back to automatic for later tests.
    Network::setMode(Network::Mode::Online);
    std::string error;
    EXPECT_TRUE(server.start(error)) << error;
    serverSays("2026-12-25/10:00:00");
    // The server was given port 0, so its address is taken only after it has started.
    engine->service<WebService>()->setTimeServerUrl(server.url());
    // This runs when the scene is built, not here, so it reads `hours_` and `minutes_` as
    // `openPanel` left them and points `reward` at the new panel.
    engine->scenes().add("daily", [this](SceneBuild& b) {
        content::UiFactory ui(b.engine());
        // Half a second keeps a test with an unanswered request short and well inside the limit in
        // `settle`.
        content::addTimeManager(b.engine()).requestOptions.readTimeout = 0.5;
        reward = &content::buildDailyRewardPanel(b.engine(), ui.canvas("Canvas"));
        reward->hours = hours_;
        reward->minutes = minutes_;
    });
    engine->scenes().add("elsewhere", [](SceneBuild&) {});
}

DailyRewardFixture::~DailyRewardFixture() { Network::setMode(Network::Mode::Auto); }

void DailyRewardFixture::serverSays(const std::string& reading) {
    auto fixed = parseClockReading(reading);
    ASSERT_TRUE(fixed) << reading;
    server.setFixed(fixed);
}

void DailyRewardFixture::openPanel(int hours, int minutes) {
    hours_ = hours;
    minutes_ = minutes;
    load("daily");
    settle();
}

void DailyRewardFixture::leaveAndReturn() {
    load("elsewhere");
    load("daily");
    settle();
}

// Waits for both the panel's check and the time manager's fetch. The 2 ms sleep gives the server
// real time, since stepping the engine only advances game time; 500 rounds make at least 1 s.
void DailyRewardFixture::settle() {
    // Bounded: a request ends by its timeouts long before this.
    for (int i = 0; i < 500; ++i) {
        bool checking = reward && reward->isRoutineRunning("CheckTime");
        bool fetching = mTimeManager::sharedInstance &&
                        mTimeManager::sharedInstance->isRoutineRunning("getTime");
        if (!checking && !fetching) return;
        engine->step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ADD_FAILURE() << "the time check did not finish";
}

void DailyRewardFixture::claim() {
    // Fails here with a clear cause if the button is locked, before a press that could not claim.
    ASSERT_TRUE(claimable());
    press("Canvas/DailyReward/dailybouns/Panel/ClaimButton");
    settle();
}

void DailyRewardFixture::storeClaim(const std::string& time, int date) {
    // Writes the same two keys that `storedTime` and `storedDate` read, without going through the
    // panel.
    engine->prefs().setString(keys::kTimer, time);
    engine->prefs().setInt(keys::kDate, date);
}

std::string DailyRewardFixture::caption() const { return reward->timeLabel->text; }
bool DailyRewardFixture::claimable() const { return reward->timerButton->interactable; }
bool DailyRewardFixture::panelShown() const { return reward->dailybouns->activeSelf(); }
float DailyRewardFixture::fill() const { return reward->_progress->fillAmount; }
std::string DailyRewardFixture::storedTime() const {
    return engine->prefs().getString(keys::kTimer);
}
int DailyRewardFixture::storedDate() const { return engine->prefs().getInt(keys::kDate); }
int DailyRewardFixture::cash() const { return engine->prefs().getInt(keys::kTotalDoller); }
std::string DailyRewardFixture::statusText() const {
    // A hidden label may still hold old text, so it counts as empty: the result is what the player
    // would see.
    return reward->statusLabel->object().activeSelf() ? reward->statusLabel->text : "";
}

}  // namespace velkrin::test
