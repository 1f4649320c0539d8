#pragma once
#include <string>

#include "platform/os/Network.h"
#include "platform/web/TimeServer.h"
#include "rewards/DailyReward.h"
#include "rewards/mTimeManager.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace velkrin::test {

/// The daily reward panel in a small scene of its own, asking a time server of the game's
/// own code on a free loopback port whose answer each test pins with `serverSays`.
class DailyRewardFixture : public GameFixture {
protected:
    DailyRewardFixture();
    ~DailyRewardFixture() override;

    /// Pins the server's answer, "YYYY-MM-DD/HH:MM:SS".
    void serverSays(const std::string& reading);
    /// Builds and loads the scene with the panel (a waiting period of `hours`:`minutes`),
    /// then lets its time check finish.
    void openPanel(int hours = 12, int minutes = 0);
    /// Goes to another scene and back, as leaving the menu and returning does.
    void leaveAndReturn();
    /// Steps frames (giving the server real time to answer) until no time check runs.
    void settle();
    void claim();
    /// The claim stored in the saved game.
    void storeClaim(const std::string& time, int date);

    std::string caption() const;
    bool claimable() const;
    bool panelShown() const;
    float fill() const;
    std::string storedTime() const;
    int storedDate() const;
    int cash() const;
    std::string statusText() const;

    TimeServer server{TimeServerOptions{.port = 0}};
    DailyReward* reward = nullptr;
    LogCapture logs;
    int hours_ = 12, minutes_ = 0;
};

}  // namespace velkrin::test
