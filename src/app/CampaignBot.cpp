#include "app/CampaignBot.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/MissionReport.h"
#include "app/UiDump.h"
#include "mission/GP_manager.h"
#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/ScrollView.h"
#include "state/AllMissionInfo.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"

namespace velkrin {

namespace {
constexpr double kActEvery = 0.3;      // seconds between two taps, as a quick player's
constexpr double kWaitForShown = 3;    // seconds a step waits for its element
constexpr double kSettleInMenu = 1.5;  // seconds after the menu shows before the first tap
constexpr double kReadResult = 1.5;    // seconds on the result panel before going home
constexpr double kWheelTurns = 5;          // seconds to wait out a spin (it takes four)
constexpr double kGiveUpMission = 20 * 60;  // seconds of a mission without a result
constexpr float kWheelNotches = 3;
constexpr int kQuestCount = 100;

// Shop gun numbers (the shop's list: Gun0 .. Gun6).
constexpr int kSniper = 0, kM1911 = 1, kM4 = 3, kAK47 = 4, kFNP = 6;
// What it buys, first wanted first: the M4 for cash, the AK47 and the FNP for medals.
constexpr int kWishList[] = {kM4, kAK47, kFNP};
// Its primary from worst to best: each owned one set in turn, the best stays. The M4's
// steady fire wins long missions that the AK47's kick loses.
constexpr int kPrimaryRising[] = {kSniper, kAK47, kM4};
constexpr int kSecondaryRising[] = {kM1911, kFNP};
constexpr int kUpgradesToTop = 3;  // a gun starts at level 1 of 4
// Cash it keeps for guns and upgrades: grenades and armor come out of what is beyond it.
constexpr double kKeptForGuns = 300;

std::string gun(int n) { return "Gun" + std::to_string(n); }

bool endsWithPath(const std::string& path, const std::string& tail) {
    return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
           path[path.size() - tail.size() - 1] == '/';
}
}  // namespace

CampaignBot::CampaignBot(Engine& engine, int mostMissionRuns)
    : EngineService(engine), mostRuns_(mostMissionRuns) {}

double CampaignBot::now() const { return engine().time().unscaledTime; }

void CampaignBot::onEvents() {
    if (finished_ || !engine().scenes().active()) return;
    const std::string& scene = engine().scenes().activeName();
    if (scene != scene_) enterScene(scene);
    if (scene == "splash") {
        if (now() - lastAct_ > kActEvery && tapIfShown("Yes")) lastAct_ = now();
    } else if (scene == "menu") {
        runMenu();
    } else if (scene == "mission") {
        watchMission();
    }
}

void CampaignBot::enterScene(const std::string& scene) {
    scene_ = scene;
    agenda_.clear();
    lastAct_ = now();
    resultSeen_ = false;
    turnedPage_ = false;
}

void CampaignBot::chain(std::vector<Step> steps) {
    int id = ++nextChain_;
    for (Step& s : steps) {
        s.chain = id;
        agenda_.push_back(std::move(s));
    }
}

/// A visit to the menu: the daily reward, the quests, the shop, the wheel, then a mission.
void CampaignBot::planMenuVisit() {
    using K = Step::Kind;
    auto tapOf = [](std::string target) { return Step{K::Tap, std::move(target)}; };
    chain({{K::Wait, "", 0, kSettleInMenu}});
    // The daily reward's window opens by itself while a reward waits.
    chain({tapOf("CLAIM REWARD")});
    chain({{K::See, "dailybouns/Panel/Close", 0, 0}, tapOf("dailybouns/Panel/Close")});
    chain({tapOf("Quests"), {K::ClaimQuests, ""}, tapOf("Quest/Back")});

    chain({tapOf("Shop")});
    for (int g : kWishList) chain({tapOf(gun(g)), tapOf("Buy"), tapOf("YesBuyGun")});
    for (int g : kPrimaryRising) chain({tapOf(gun(g)), tapOf("Primary")});
    for (int g : kSecondaryRising) chain({tapOf(gun(g)), tapOf("Secondary")});
    chain({{K::UpgradePrimary, ""}});
    chain({tapOf("ItemsTab")});
    for (const char* item : {"Grenade", "Armor"}) {
        chain({{K::CashAtLeast, "", 0, kKeptForGuns}, tapOf(item), tapOf("BuyItem"),
               tapOf("YesBuyItem")});
        chain({tapOf(item), tapOf("ItemUpgrade"), tapOf("YesUpgradeItem")});
    }
    chain({tapOf("Shop/Back")});

    chain({tapOf("Wheel"), tapOf("FreeTurn"), {K::Wait, "", 0, kWheelTurns}});
    chain({{K::See, "FortuneWheel/Box/Close"}, tapOf("FortuneWheel/Box/Close")});
    chain({tapOf("Play"), {K::PlayHighestOpen, ""}});
}

void CampaignBot::dropChain() {
    int id = agenda_.front().chain;
    while (!agenda_.empty() && agenda_.front().chain == id) agenda_.pop_front();
    stepSince_ = -1;
}

void CampaignBot::runMenu() {
    if (now() - lastAct_ < kActEvery) return;
    // A visit that went wrong (a mission that did not start) starts over.
    if (agenda_.empty()) {
        if (++menuVisits_ > 2 * mostRuns_) finished_ = true;
        planMenuVisit();
        return;
    }
    // Short of money: the purchase is off.
    for (const UiElement& e : visibleUi(engine()))
        if (e.interactable && e.object->name() == "Ok" &&
            e.path.find("/LOfMondy/") != std::string::npos) {
            tap(e);
            lastAct_ = now();
            dropChain();
            return;
        }
    if (stepSince_ < 0) stepSince_ = now();
    bool done = perform(agenda_.front());
    if (agenda_.empty() || stepSince_ < 0) return;
    if (done) {
        agenda_.pop_front();
        stepSince_ = -1;
    } else if (agenda_.front().kind != Step::Kind::Wait && now() - stepSince_ > kWaitForShown) {
        dropChain();
    }
}

bool CampaignBot::perform(Step& step) {
    switch (step.kind) {
        case Step::Kind::Wait:
            return now() - stepSince_ >= step.seconds;
        case Step::Kind::See:
            return find(visibleUi(engine()), step.target) != nullptr;
        case Step::Kind::Tap:
            if (!tapIfShown(step.target)) return false;
            lastAct_ = now();
            if (step.target.rfind("Gun", 0) == 0) gunOnShow_ = step.target;
            if (step.target == "Primary") primary_ = gunOnShow_;
            return true;
        case Step::Kind::CashAtLeast:
            return PlayerPref::TotalDoller >= step.seconds;
        case Step::Kind::UpgradePrimary:
            upgradePrimary();
            return false;
        case Step::Kind::ClaimQuests:
            return claimQuests();
        case Step::Kind::PlayHighestOpen:
            return playHighestOpen();
    }
    return true;
}

/// Takes the place of its step with the upgrades of the primary gun, up to the top level;
/// the starting rifle gets none.
void CampaignBot::upgradePrimary() {
    agenda_.pop_front();
    stepSince_ = -1;
    if (primary_ == gun(kSniper)) return;  // it saves for a better gun first
    std::vector<Step> steps{{Step::Kind::Tap, primary_}};
    for (int i = 0; i < kUpgradesToTop; ++i) {
        steps.push_back({Step::Kind::Tap, "Upgrade"});
        steps.push_back({Step::Kind::Tap, "YesUpgrade"});
    }
    int id = ++nextChain_;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        it->chain = id;
        agenda_.push_front(*it);
    }
}

/// Taps every claim that shows, scrolling down the list until it stops moving.
bool CampaignBot::claimQuests() {
    stepSince_ = now();  // the list takes as long as it takes
    std::vector<UiElement> ui = visibleUi(engine());
    if (const UiElement* claim = find(ui, "Claim")) {
        tap(*claim);
        lastAct_ = now();
        return false;
    }
    const UiElement* list = find(ui, "QuestList");
    auto* scroll = list ? list->object->getComponent<ui::ScrollView>() : nullptr;
    if (!scroll) return true;
    if (scroll->scrollPosition() == scrollWas_) {
        scrollWas_ = -1;
        return true;
    }
    scrollWas_ = scroll->scrollPosition();
    auto* hub = engine().service<EventHub>();
    InputEvent move;
    move.type = InputEvent::Type::MouseMove;
    move.x = list->centre.x;
    move.y = list->centre.y;
    hub->push(move);
    InputEvent wheel = move;
    wheel.type = InputEvent::Type::MouseWheel;
    wheel.dy = -kWheelNotches;
    hub->push(wheel);
    lastAct_ = now();
    return false;
}

/// On the level map: the open card of the highest number. A page whose last card is open
/// sends it on to the next page; a page with no open card back to the one before, and from
/// then on it stays.
bool CampaignBot::playHighestOpen() {
    stepSince_ = now();  // the map's pages take as long as they take
    std::vector<UiElement> ui = visibleUi(engine());
    const UiElement* lastCard = nullptr;
    const UiElement* highestOpen = nullptr;
    for (const UiElement& e : ui) {
        const std::string& name = e.object->name();
        if (e.kind != "button" || name.size() < 6 || name.rfind("Level", 0) != 0 ||
            !std::isdigit(static_cast<unsigned char>(name[5])))
            continue;
        lastCard = &e;
        if (e.interactable) highestOpen = &e;
    }
    const UiElement* turn = nullptr;
    if (highestOpen && highestOpen == lastCard && !turnedPage_) turn = find(ui, "NextPage");
    if (!highestOpen) turn = find(ui, "PrevPage");
    if (turn) {
        turnedPage_ = turnedPage_ || turn->object->name() == "PrevPage";
        tap(*turn);
        lastAct_ = now();
        return false;
    }
    if (!highestOpen) return false;
    tap(*highestOpen);
    lastAct_ = now();
    turnedPage_ = false;
    return true;
}

/// A mission's result panel: one line for it, then home; the last mission won ends the run.
void CampaignBot::watchMission() {
    GP_manager* controller = MissionReport::controllerOf(engine());
    if (controller && !controller->result.ended && now() - lastAct_ > kGiveUpMission) {
        giveUp();
        return;
    }
    if (!controller || !controller->result.ended) return;
    if (!resultSeen_) {
        resultSeen_ = true;
        resultAt_ = now();
        ++runs_;
        if (auto report = MissionReport::of(*controller)) std::printf("%s\n", report->line.c_str());
        Object* table = engine().find("AllMissionInfo");
        auto* info = table ? table->getComponent<AllMissionInfo>() : nullptr;
        if (info) missionCount_ = info->missionCount();
        completed_ = controller->result.completed && info &&
                     PlayerPref::MissionNo == info->missionCount();
        finished_ = completed_ || runs_ >= mostRuns_;
        // A mission lost is played once more at once; lost again, the next open one waits.
        bool retry = !controller->result.completed && !retried_;
        retried_ = retry;
        resultButton_ = retry ? "Replay" : "Home";
        return;
    }
    if (now() - resultAt_ > kReadResult && now() - lastAct_ > kActEvery &&
        (tapIfShown("Gamecompleted/Panel/" + resultButton_) ||
         tapIfShown("GameOver/Panel/" + resultButton_)))
        lastAct_ = now();
}

void CampaignBot::onSceneUnloading(Scene&) { scene_.clear(); }

/// A mission that has gone on far too long (an enemy it cannot reach) is left from the
/// pause panel, as a player would; it counts as a run.
void CampaignBot::giveUp() {
    if (!resultSeen_) {
        resultSeen_ = true;
        ++runs_;
        std::printf("%s\n", MissionReport::unfinished().line.c_str());
        finished_ = runs_ >= mostRuns_;
    }
    if (tapIfShown("PauseButton") || tapIfShown("HOME")) lastAct_ = now() - kGiveUpMission + 1;
}

std::string CampaignBot::resultLine() const {
    PreferenceStore& prefs = engine().prefs();
    int quests = 0;
    for (int q = 0; q < kQuestCount; ++q) quests += prefs.getInt(keys::taskCompleted(q)) == 1;
    // A mission is cleared once its best kills reached its target, as its quest counts it.
    int won = 0;
    for (int m = 1; m <= missionCount_; ++m) {
        int target = prefs.getInt(keys::totalEnemyInMission(m));
        won += target > 0 && prefs.getInt(keys::totalEnemiesKillInMission(m)) >= target;
    }
    char line[200];
    std::snprintf(line, sizeof line,
                  "campaign %s missions=%d cash=%d medals=%d quests=%d clock=%.1f",
                  completed_ ? "completed" : "failed", won, prefs.getInt(keys::kTotalDoller),
                  prefs.getInt(keys::kTotalMedal), quests, prefs.getFloat(keys::kTotalTimePlayed));
    return line;
}

const UiElement* CampaignBot::find(const std::vector<UiElement>& ui,
                                   const std::string& target) const {
    bool byPath = target.find('/') != std::string::npos;
    for (const UiElement& e : ui)
        if (e.interactable && (byPath ? endsWithPath(e.path, target) : e.object->name() == target))
            return &e;
    if (byPath) return nullptr;
    for (const UiElement& e : ui)
        if (e.interactable && e.text == target) return &e;
    return nullptr;
}

bool CampaignBot::tapIfShown(const std::string& target) {
    std::vector<UiElement> ui = visibleUi(engine());
    const UiElement* e = find(ui, target);
    if (!e) return false;
    tap(*e);
    return true;
}

void CampaignBot::tap(const UiElement& element) {
    auto* hub = engine().service<EventHub>();
    if (!hub) return;
    log::debug("campaign: tap ", element.path);
    for (auto type : {InputEvent::Type::MouseDown, InputEvent::Type::MouseUp}) {
        InputEvent e;
        e.type = type;
        e.name = "Mouse Left";
        e.x = element.centre.x;
        e.y = element.centre.y;
        hub->push(e);
    }
}

}  // namespace velkrin
