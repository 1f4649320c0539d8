/*
 * Fills the menu from the saved game: level cards, money and medal labels, owned guns, score
 * counts and quest claims. `start` loads the saved values and refreshes the wallet first, and the
 * labels are then drawn from them. Numbers that should count up go through `animation_number`,
 * which finds a handler by name and has a tween pass it each step; some handlers also ask
 * `MM_Animation` for a pop. A quest claim checks the quest, pays through `Wallet`, then redraws
 * labels, badge and list.
 */
#include "menu/MM_manager.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <unordered_map>

#include "menu/MM_Animation.h"
#include "menu/PlayTime.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "platform/log/Log.h"
#include "platform/os/Desktop.h"
#include "platform/os/DesktopService.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/Counting.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/Quest.h"
#include "rewards/QuestProgress.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"

namespace velkrin {

int MM_manager::TotalGrenade = 0;
int MM_manager::TotalArmor = 0;
int MM_manager::Gun_Num = 0;

namespace {
void show(const Ref<ui::Text>& text, int value) {
    if (ui::Text* t = text.get()) t->text = std::to_string(value);
}
void setShown(Object* o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

void MM_manager::start() {
    if (auto* audio = engine().service<AudioService>()) audio->setMasterVolume(1.0f);
    if (auto* input = engine().service<InputService>()) input->setPointerReleased(true);
    PreferenceStore& prefs = engine().prefs();
    prefs.setInt(keys::kTutotialComplete, 1);
    // Sized here because `prepareLevelCards` writes by card index; a card without a slider keeps
    // its null entry.
    OBLevelselection.LoadingSlder.assign(OBLevelselection.LevelSelectionO.size(), nullptr);
    // A first run opens one level, which is card 0. The total must be stored and read before
    // `prepareLevelCards` compares indexes with it.
    if (!prefs.hasKey(keys::kTotalUnlockLevels)) prefs.setInt(keys::kTotalUnlockLevels, 1);
    total_level_unlock = prefs.getInt(keys::kTotalUnlockLevels);
    prepareLevelCards();
    prefs.setInt(keys::isGunBuyed(0), 1);
    Wallet(prefs).refreshAll();
    TotalArmor = PlayerPref::TotalArmor;
    TotalGrenade = PlayerPref::TotalGrenade;
    defaultvaluesset();
    showCashSinceTheMission();
    show(OBMenu.TxtMedal, PlayerPref::TotalMedal);
    show(OBQuest.TxtCash, PlayerPref::TotalDoller);
    show(OBQuest.TxtMedal, PlayerPref::TotalMedal);
    // The primary key alone decides whether both guns get their first-run choice, 0 and 1;
    // `defaultvaluesset` has just marked these two as owned.
    if (!prefs.hasKey(keys::kPrimary)) {
        prefs.setInt(keys::kPrimary, 0);
        prefs.setInt(keys::kSecandary, 1);
    }
    PlayerPref::primarygun = prefs.getInt(keys::kPrimary);
    PlayerPref::secondarygun = prefs.getInt(keys::kSecandary);
    // The quest list sits on a hidden panel, which does not start it until it opens.
    if (velkrin::Quest* list = OBQuest.QuestList.get()) list->prepareList();
}

// Taking the old balance also resets it to -1, so the count-up runs once. With 500 before and 800
// now the label starts at 500 and counts to 800; with -1, or a balance that has not grown, it
// shows the present sum straight away.
void MM_manager::showCashSinceTheMission() {
    const int before = std::exchange(PlayerPref::CashBeforeMission, -1);
    const int now = PlayerPref::TotalDoller;
    const bool earned = before >= 0 && before < now;
    show(OBMenu.TxtCash, earned ? before : now);
    if (earned) animation_number(float(before), float(now), "menuCashAnimation");
}

// Cards are indexed from 0, while the mission numbers of `OpenLevel` start at 1. Null cards and
// missing parts are skipped, and a card beyond the end of the name or task list keeps the text it
// has.
void MM_manager::prepareLevelCards() {
    PreferenceStore& prefs = engine().prefs();
    LevelSelection& map = OBLevelselection;
    auto starSprite = [&map](int stars) {
        size_t i = static_cast<size_t>(stars);
        return i < map.Star.size() ? map.Star[i] : ui::Sprite{};
    };
    for (size_t i = 0; i < map.LevelSelectionO.size(); ++i) {
        Object* card = map.LevelSelectionO[i].get();
        if (!card) continue;
        int index = static_cast<int>(i);
        if (auto* name = card->find("LevelName")) {
            if (i < map.info.MissionName.size())
                name->getComponent<ui::Text>()->text = map.info.MissionName[i];
        }
        if (auto* task = card->find("TargetTask")) {
            if (i < map.info.MissionTask.size())
                task->getComponent<ui::Text>()->text = map.info.MissionTask[i];
        }
        if (Object* slider = card->find("Slider")) {
            // The slider is stored before it is hidden, since `OpenLevel` needs it later to show
            // the loading.
            map.LoadingSlder[i] = slider->getComponent<ui::Slider>();
            slider->setActive(false);
        }
        // "Star " + index keeps the value every first start wrote; the card shows the stars
        // wins have earned, which a game saved before they were kept has none of.
        if (!prefs.hasKey(keys::star(index))) prefs.setInt(keys::star(index), 2);
        // The unlock total is a count and the index starts at 0: with 3 unlocked, cards 0, 1 and 2
        // are open. A locked card shows no stars whatever is stored, and a stored 5 on an open one
        // is cut to 3.
        bool open = index < total_level_unlock;
        int earned = open ? std::clamp(prefs.getInt(keys::starsEarned(index)), 0, 3) : 0;
        setShown(card->find("Lock"), !open);
        setShown(card->find("Cleared"), earned > 0);
        if (Object* stars = card->find("Stars"))
            stars->getComponent<ui::Image>()->sprite = starSprite(earned);
    }
}

void MM_manager::defaultvaluesset() {
    PreferenceStore& prefs = engine().prefs();
    prefs.setInt(keys::isGunBuyed(0), 1);
    prefs.setInt(keys::isGunBuyed(1), 1);
    for (size_t n = 0; n < OBWeapon.Gun.size(); ++n) {
        int gun = static_cast<int>(n);
        // Only an owned gun without an upgrade entry gets 1, so an upgrade already stored survives
        // each start.
        if (prefs.getInt(keys::isGunBuyed(gun)) == 1 && !prefs.hasKey(keys::upgrade(gun)))
            prefs.setInt(keys::upgrade(gun), 1);
    }
}

void MM_manager::OpenLevel(int missionno) {
    PlayerPref::LevelNo = PlayerPref::MissionNo = missionno;
    // Mission 3 uses slider 2. For mission 0 the conversion wraps to a huge index, which the range
    // test below rejects, leaving `Menu_Loading` null; the mission number is stored all the same.
    size_t card = static_cast<size_t>(missionno - 1);
    auto& sliders = OBLevelselection.LoadingSlder;
    PlayerPref::Menu_Loading = missionno >= 1 && card < sliders.size() ? sliders[card] : nullptr;
    if (ui::Slider* slider = PlayerPref::Menu_Loading.get()) slider->object().setActive(true);
}

void MM_manager::MenutoShop() {
    if (showSelectionAd) showSelectionAd();
    Open_Waapon();
}

// The shop may have changed the balances, so the menu's labels are written again; `MM_Animation`
// calls this before it slides the shop away.
void MM_manager::ShoptoMenu() {
    setShown(CurrentGun.get(), false);
    show(OBMenu.TxtCash, PlayerPref::TotalDoller);
    show(OBMenu.TxtMedal, PlayerPref::TotalMedal);
}

void MM_manager::exitGame() {
    log::info("leaving the game");
    engine().quit();
}

// An address refused by the check is only logged; one that passes but finds no browser is shown to
// the player, who can then type it by hand.
void MM_manager::openurl(const std::string& url) {
    if (!desktop::isWebAddress(url)) {
        log::warn("not opening \"", url, "\": only http and https addresses are opened");
        return;
    }
    if (engine().service<DesktopService>()->openInBrowser(url)) return;
    log::info("not opening ", url, ": no browser here");
    showNotice("No browser opened: visit " + url);
}

void MM_manager::ShareLink(const std::string& body) {
    bool copied = engine().service<DesktopService>()->copyToClipboard(GameName + "\n" + body);
    if (!copied) log::info("share: ", GameName, " - ", body);
    showNotice(copied ? "Copied - paste it to a friend" : "Sharing is not available here");
}

void MM_manager::showNotice(const std::string& text) {
    Object* notice = ShareNotice.get();
    if (!notice) return;
    if (Object* label = notice->find("Text")) label->getComponent<ui::Text>()->text = text;
    notice->setActive(true);
    invoke("HideNotice", kNoticeSeconds, [this] { setShown(ShareNotice.get(), false); });
}

// The lookup is exact, so callers must use the spellings in the table, "questmadal" included. An
// unknown name gives null, on which `animation_number` gives up before any sound or tween starts.
MM_manager::Handler MM_manager::countingHandler(const std::string& name) {
    static const std::unordered_map<std::string, Handler> handlers{
        {"questmadal", &MM_manager::questmadal},
        {"shopCashAnaimation", &MM_manager::shopCashAnaimation},
        {"shopMedalAnaimation", &MM_manager::shopMedalAnaimation},
        {"menuCashAnimation", &MM_manager::menuCashAnimation},
        {"scoreKillAnimation", &MM_manager::scoreKillAnimation},
        {"scoreHeadshotAnimation", &MM_manager::scoreHeadshotAnimation},
        {"scoreMedalAnimation", &MM_manager::scoreMedalAnimation},
        {"scoreCashAnimation", &MM_manager::scoreCashAnimation},
    };
    auto found = handlers.find(name);
    return found == handlers.end() ? nullptr : found->second;
}

void MM_manager::animation_number(float from_value, float to_value,
                                  const std::string& updatefunction) {
    Handler handler = countingHandler(updatefunction);
    if (!handler) {
        log::warn("no counting handler named ", updatefunction);
        return;
    }
    if (AudioSource* sound = counting.get(); sound && PlayerPref::IsSoundOn) sound->play();
    auto* tweens = engine().service<TweenService>();
    if (!tweens) return;
    TweenSpec count;
    count.from = from_value;
    count.to = to_value;
    count.duration = countingDuration(from_value, to_value);
    count.ease = Ease::Linear;
    count.onStep = [this, handler](float v) { (this->*handler)(v); };
    count.onEnd = [this] { stopsound(); };
    tweens->start(*this, std::move(count));
}

namespace {
/// A counting step shows the whole part of its value, cut toward zero.
int wholePart(float value) {
    return static_cast<int>(std::trunc(value));
}
MM_Animation* animationOf(Object& o) {
    return o.getComponent<MM_Animation>();
}
}  // namespace

// Runs on each step of the count; the pop it asks for is ignored while the last one is still
// moving in.
void MM_manager::questmadal(float newvalue) {
    show(OBQuest.TxtMedal, wholePart(newvalue));
    if (auto* a = animationOf(object())) a->QuestMedalA();
}

void MM_manager::shopCashAnaimation(float newvalue) {
    show(OBWeapon.TxtTotalDaller, wholePart(newvalue));
    if (auto* a = animationOf(object())) a->ShopCashA();
}

void MM_manager::shopMedalAnaimation(float newvalue) {
    show(OBWeapon.TxtTotalMedal, wholePart(newvalue));
    if (auto* a = animationOf(object())) a->ShopMedalA();
}

void MM_manager::menuCashAnimation(float newvalue) {
    show(OBMenu.TxtCash, wholePart(newvalue));
}

void MM_manager::MenuToScore() {
    const PreferenceStore& prefs = engine().prefs();
    struct Count {
        float value;
        const char* handler;
    };
    // Each name must be in the table of `countingHandler`, because the loop below calls the result
    // directly.
    const Count counts[] = {
        {float(prefs.getInt(keys::kTotalKillsAllMissions)), "scoreKillAnimation"},
        {float(prefs.getInt(keys::kTotalHeadShot)), "scoreHeadshotAnimation"},
        {float(prefs.getInt(keys::kTotalMedal)), "scoreMedalAnimation"},
        {float(prefs.getInt(keys::kTotalDoller)), "scoreCashAnimation"},
    };
    // Each label is set to 0 first, so the totals of an earlier visit do not stay visible until
    // the first step.
    for (const Count& c : counts) {
        (this->*countingHandler(c.handler))(0);
        animation_number(0, c.value, c.handler);
    }
    if (ui::Text* t = OBScore.TxtTotalTime.get())
        t->text = formatPlayTime(prefs.getFloat(keys::kTotalTimePlayed));
}

void MM_manager::scoreKillAnimation(float newvalue) {
    show(OBScore.TxtKill, wholePart(newvalue));
}

void MM_manager::scoreHeadshotAnimation(float newvalue) {
    show(OBScore.TxtHeadshot, wholePart(newvalue));
}

void MM_manager::scoreMedalAnimation(float newvalue) {
    show(OBScore.TxtMedal, wholePart(newvalue));
}

void MM_manager::scoreCashAnimation(float newvalue) {
    show(OBScore.TxtCash, wholePart(newvalue));
}

void MM_manager::stopsound() {
    if (AudioSource* sound = counting.get()) sound->stop();
}

// Writes the labels of menu, quests and shop from `PlayerPref` alone; a changed balance must have
// reached it before this is called.
void MM_manager::ResetDoler() {
    show(OBMenu.TxtCash, PlayerPref::TotalDoller);
    show(OBQuest.TxtCash, PlayerPref::TotalDoller);
    show(OBWeapon.TxtTotalDaller, PlayerPref::TotalDoller);
    show(OBMenu.TxtMedal, PlayerPref::TotalMedal);
    show(OBQuest.TxtMedal, PlayerPref::TotalMedal);
    show(OBWeapon.TxtTotalMedal, PlayerPref::TotalMedal);
    show(OBWeapon.TxtTotalArmor, PlayerPref::TotalArmor);
    show(OBWeapon.TxtTotalGarnade, PlayerPref::TotalGrenade);
}

// ---- quests ---------------------------------------------------------------------------------

namespace {
/// The number a claim button keeps in its hidden slider `name`, cut toward zero.
int heldNumber(Object& claim, const char* name) {
    // A slider at 3.7 gives 3; a missing holder or slider gives -1, which `QuestTaskComplete`
    // refuses both as quest number and as reward.
    Object* holder = claim.find(name);
    auto* slider = holder ? holder->getComponent<ui::Slider>() : nullptr;
    return slider ? wholePart(slider->value()) : -1;
}
}  // namespace

void MM_manager::QuestTaskComplete(Object* gm) {
    if (!gm) return;
    int n = heldNumber(*gm, "No");
    int reward = heldNumber(*gm, "Price");
    PreferenceStore& prefs = engine().prefs();
    // A row drawn before the last claim, or pressed twice in one frame, must not pay again.
    if (n < 0 || n >= kQuestCount || reward < 0 || !questReady(prefs, n)) return;
    // The quest's end and its medals are saved together: it is never done and unpaid.
    PreferenceStore::Batch claim(prefs);
    prefs.setInt(keys::taskCompleted(n), 1);
    Wallet wallet(prefs);
    wallet.refreshAll();
    int before = PlayerPref::TotalMedal;
    // The payment happens while the arguments are worked out, so it is made even if no count can
    // run. With 20 medals and a reward of 5 the label counts from 20 to 25.
    animation_number(static_cast<float>(before),
                     static_cast<float>(wallet.earn(Balance::Medals, reward)), "questmadal");
    show(OBQuest.TxtCash, PlayerPref::TotalDoller);
    show(OBMenu.TxtMedal, PlayerPref::TotalMedal);
    prefs.setInt(keys::tempPercentage(n), n * QuestItem::kClaimed);
    // Held at 0 so the badge cannot go negative.
    PlayerPref::TotalQuest = std::max(0, PlayerPref::TotalQuest - 1);
    showQuestBadge(TextTotalQuest.get(), PlayerPref::TotalQuest);
    // Comes last, after the claim and the new balance are written, so the list is reset against
    // the new state.
    if (velkrin::Quest* list = OBQuest.QuestList.get()) list->resetQuest();
}

}  // namespace velkrin
