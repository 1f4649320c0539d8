#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/core/EngineService.h"

namespace velkrin {

struct UiElement;

/// The built-in player of the whole game (`--autoplay --campaign`); the mission bot plays
/// each mission, this one everything around it, through a player's taps only. It answers the
/// consent question, and on every visit to the menu claims the daily reward when it is
/// ready, claims the finished quests, shops (the guns it wants, upgrades of its best gun,
/// grenades and armor, item upgrades), sets its best gun as primary and a pistol as
/// secondary, spins the wheel when the free turn is ready, and plays the highest open
/// mission; from the result panel it goes home. It stops once the last mission is completed
/// or after a number of mission runs.
class CampaignBot : public EngineService {
public:
    static constexpr int kMostMissionRuns = 60;

    explicit CampaignBot(Engine& engine, int mostMissionRuns = kMostMissionRuns);
    void onEvents() override;
    void onSceneUnloading(Scene& scene) override;

    bool finished() const { return finished_; }
    /// "campaign completed missions=M cash=C medals=D quests=Q clock=S" (or "campaign
    /// failed ..."), the figures read from the saved game.
    std::string resultLine() const;
    /// 0 once the last mission is completed, 3 otherwise.
    int exitCode() const { return completed_ ? 0 : 3; }

private:
    /// One thing to do on the menu. A step belongs to a chain (a purchase, a visit to a
    /// panel); a step whose element does not show in time, or a purchase refused for want of
    /// money, drops the rest of its chain.
    struct Step {
        enum class Kind {
            Tap,
            See,             // waits until the target shows
            Wait,            // for `seconds`
            CashAtLeast,     // goes on only with at least `seconds` of cash on the balance
            ClaimQuests,
            UpgradePrimary,  // becomes the upgrades of the gun set as primary
            PlayHighestOpen,
        } kind;
        std::string target;  // an object name, a caption, or the end of a path ("Shop/Back")
        int chain = 0;
        double seconds = 0;  // of a wait, or the cash wanted
    };

    void enterScene(const std::string& scene);
    void planMenuVisit();
    void chain(std::vector<Step> steps);
    void runMenu();
    /// Does the step at the front; true when it is done (or to be given up).
    bool perform(Step& step);
    bool claimQuests();
    void upgradePrimary();
    bool playHighestOpen();
    void dropChain();
    void watchMission();
    void giveUp();

    const UiElement* find(const std::vector<UiElement>& ui, const std::string& target) const;
    bool tapIfShown(const std::string& target);
    void tap(const UiElement& element);
    double now() const;

    int mostRuns_;
    int runs_ = 0;
    bool completed_ = false;
    bool finished_ = false;
    std::string scene_;
    std::deque<Step> agenda_;
    int nextChain_ = 0;
    double stepSince_ = -1;  // when the step at the front began
    double lastAct_ = 0;
    double scrollWas_ = -1;
    std::string gunOnShow_ = "Gun0";  // the shop's gun last tapped
    std::string primary_ = "Gun0";    // the gun last set as primary  // the quest list's position before the last scroll
    int menuVisits_ = 0;
    bool turnedPage_ = false;  // it turned back a page: the highest open card is on this one
    bool resultSeen_ = false;
    bool retried_ = false;             // the mission just lost has had its second try
    std::string resultButton_ = "Home";  // what it taps on the result panel
    int missionCount_ = 0;
    double resultAt_ = 0;
};

}  // namespace velkrin
