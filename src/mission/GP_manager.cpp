/*
 * Runs one mission from its start to the moment the player leaves it. start() copies the mission's
 * rules into the shared PlayerPref values and fills the HUD; update() then advances the clock,
 * which can end the mission through Timeover() and GameOver(). Kills and extra objectives both
 * lead to CheckMissionCompleteCondition(), which marks the win once and schedules the cut-scene.
 * GameCompleted() and GameOver() freeze the game, show their panel and pay through payReward(),
 * whose result.ended flag keeps a mission from being paid twice. Replay(), NextMission() and
 * Home() settle a win that has not been paid yet before they load a scene.
 */
#include "mission/GP_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/AdsManager.h"
#include "mission/ExtraItemADs.h"
#include "mission/GP_animation.h"
#include "mission/Target.h"
#include "mission/ResultFanfare.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/input/InputService.h"
#include "platform/os/DesktopService.h"
#include "platform/os/Network.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrection.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/WeaponEffects.h"
#include "rewards/QuestProgress.h"
#include "state/AllMissionInfo.h"
#include "state/GameLayers.h"
#include "state/MissionChoice.h"
#include "state/MissionObjects.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "state/Saturating.h"
#include "state/Wallet.h"

namespace velkrin {

// Static, so the value outlives the controller and its scene; start() has to zero it or a replay
// would go on from the old time.
float GP_manager::timer = 0;

namespace {
// HUD references may be left unset: this helper and show() skip them, so callers need no check of
// their own.
void setText(const Ref<ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
void show(const Ref<Object>& object, bool visible) {
    if (object) object->setActive(visible);
}
// Pads but never cuts: 7 gives "07", 120 gives "120". The buffer has room for a 32-bit int with
// its sign.
std::string twoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}
AdsManager& ads(Engine& engine) { return AdsManager::Instance(engine); }

/// How far the view is searched for the last kill, and where it is taken when nothing is met.
constexpr float kKillSightRange = 120;
constexpr float kKillPointFallback = 8;
/// Counts the quests this mission's statistics have made ready, as the menu will, and shows
/// the count.
void showQuestsReady(Engine& engine, const QuestTable& quests, const Ref<ui::Text>& text) {
    PlayerPref::TotalQuest = countReadyQuests(engine.prefs(), quests.Target);
    setText(text, std::to_string(PlayerPref::TotalQuest));
}
}  // namespace

std::string GP_manager::countText(int count) { return twoDigits(count); }

std::string GP_manager::clockText(float minutes, float seconds) {
    // Adding a half and flooring rounds halves up: 5.4 gives "05", 5.5 gives "06". The minutes are
    // cut to a whole number separately, so the rounding never carries into them.
    int shownSeconds = static_cast<int>(std::floor(seconds + 0.5f));
    return std::to_string(static_cast<int>(minutes)) + ":" + twoDigits(shownSeconds);
}

// ---- mission start and clock -------------------------------------------------------------

void GP_manager::start() {
    ads(engine()).BannerTopLeft();
    setMasterVolume(1.0f);
    timer = 0;
    // In minutes; update() multiplies by 60. timeLimited() reads this copy and the next one, not
    // GPMissionInfo, so both must be set before the first update().
    PlayerPref::DefuseBombTime = GPMissionInfo.TotalExtraItemTime;
    PlayerPref::isExtraItemPick = GPMissionInfo.IsExtraItemPick;
    PlayerPref::ExtraTask_achivement = 0;
    PlayerPref::TotalExtraTask = GPMissionInfo.TotalExtraItemPick;
    PlayerPref::Fov = 15;
    PlayerPref::Health = 100;
    PlayerPref::KillEnemy = 0;
    // Read before this mission can earn anything, so it stays the balance from which the mission's
    // gain can be measured.
    PlayerPref::CashBeforeMission = Wallet(engine().prefs()).balance(Balance::Cash);
    headShots_ = 0;
    // These flags are shared and a result panel leaves IsGameOver set. While either is true
    // update() returns at once, so the new mission's clock would stand still without this.
    PlayerPref::IsGameOver = false;
    PlayerPref::IsGamePause = false;
    PlayerPref::isMinesTextShow = false;
    if (Object* cam = engine().find("Main Camera"))
        if (auto* control = cam->getComponent<CameraControl>(); control && control->playerObj)
            WeaponEffectsComponent = control->playerObj->getComponentInChildren<WeaponEffects>(true);

    PreferenceStore& prefs = engine().prefs();
    // Comes before Reset() and ArmorAdsShow(), which read the totals in PlayerPref and not the
    // wallet.
    Wallet(prefs).refreshAll();
    PlayerPref::is_apply_chang = is_apply_change;
    // The callback keeps a bare pointer to this controller, so the slider must not report changes
    // after the controller is gone.
    if (GPZoom.ZoomSlider)
        GPZoom.ZoomSlider->onValueChanged.push_back([this](float v) { ValueChangeCheck(v); });
    setText(GPMain.TxtKill,
            std::to_string(PlayerPref::KillEnemy) + "/" + std::to_string(PlayerPref::TotalEnemy));
    bulletLeft = PlayerPref::BulletLeft + 1;  // the first Ammo() call writes the text
    CrossHairHide();
    prefs.setInt(keys::totalEnemyInMission(PlayerPref::MissionNo), PlayerPref::TotalEnemy);
    Reset();
    // Also clears the two armor flags, so a mission starts with no armor in use.
    ArmorAdsShow();
    engine().service<InputService>()->setPointerReleased(false);
}

void GP_manager::update() {
    // Stops the readout as well as the clock: behind a result or pause panel the time text keeps
    // its last value.
    if (PlayerPref::IsGameOver || PlayerPref::IsGamePause) return;
    // Until StartClock() is called the timer stays at 0, so a timed mission shows its full limit
    // during the intro.
    if (clockRunning_) timer += engine().time().deltaTime;
    float clock = timer;
    // A won mission's clock stops counting down: the time limit was met.
    bool countingDown = timeLimited() && !missionWon_;
    // With a limit of 5 minutes and 72.5 s played, 300 - 72.5 leaves 227.5 s, split into 3 minutes
    // and 47.5 seconds and shown as "3:48". The floor at 0 keeps a late frame from showing a
    // negative time. After a win this branch is skipped and the text shows the time played
    // instead.
    if (countingDown) {
        tempt = std::max(0.0f, static_cast<float>(PlayerPref::DefuseBombTime) * 60.0f - timer);
        clock = tempt;
        if (tempt <= 10 && GPMain.TxtTime) GPMain.TxtTime->color = Color::red();
    }
    minutes = std::floor(clock / 60.0f);
    seconds = std::fmod(clock, 60.0f);
    setText(GPMain.TxtTime, clockText(minutes, seconds));
    // The blast is placed at the camera, or at this object when there is no camera, so running out
    // of time ends the mission either way.
    if (countingDown && tempt <= 0) {
        Object* cam = engine().find("Main Camera");
        Timeover(cam ? cam->transform().position() : transform().position());
    }
}

// ---- kills and completion ----------------------------------------------------------------

void GP_manager::KillEnemy(float shotDistance) {
    // PlayerPref::KillEnemy is only read here. The caller must have counted the kill already, or
    // the text, the stored best and the win check would all be one behind.
    setText(GPMain.TxtKill,
            std::to_string(PlayerPref::KillEnemy) + "/" + std::to_string(PlayerPref::TotalEnemy));
    PreferenceStore& prefs = engine().prefs();
    // The batch lasts until the method returns, so whatever the completion check below stores
    // belongs to it too.
    PreferenceStore::Batch oneKill(prefs);  // the kill's totals are saved together
    std::string best = keys::totalEnemiesKillInMission(PlayerPref::MissionNo);
    if (PlayerPref::KillEnemy > prefs.getInt(best)) prefs.setInt(best, PlayerPref::KillEnemy);
    prefs.setInt(keys::kTotalKillsAllMissions,
                 addSaturating(prefs.getInt(keys::kTotalKillsAllMissions), 1));
    std::string byWeapon = keys::killsByWeapon(PlayerPref::CurrentWeaponName);
    prefs.setInt(byWeapon, addSaturating(prefs.getInt(byWeapon), 1));
    // The cap comes before the cast because converting a float beyond int's range is undefined.
    // The fraction is dropped: 87.9 counts as 87. Despite its name, the stored value is the
    // longest single shot, not a sum.
    int metres = static_cast<int>(std::min(shotDistance, 1e6f));  // whole metres
    if (metres > prefs.getInt(keys::kTotalDistanceShot))
        prefs.setInt(keys::kTotalDistanceShot, metres);
    CheckMissionCompleteCondition();
    if (auto* areas = engine().findObjectOfType<Target>()) areas->checkClearArea();
}

void GP_manager::CheckMissionCompleteCondition() {
    nextlevel = PlayerPref::MissionNo + 1;
    saveleve = engine().prefs().getInt(keys::kTotalUnlockLevels);
    unlockUpTo(nextlevel);
    if (PlayerPref::KillEnemy < PlayerPref::TotalEnemy) return;
    // Reaching the kill target is not enough when the mission has extra objectives: with 2 of 3
    // done this returns without a win. ExtraTaskDone() runs the same check again, so the last
    // objective can complete the mission after the last kill.
    bool extrasDone = !GPMissionInfo.IsExtraItemPick ||
                      PlayerPref::ExtraTask_achivement >= GPMissionInfo.TotalExtraItemPick;
    if (!extrasDone) {
        // The kills are in but an extra objective is still open: remind the player of it.
        if (PlayerPref::ExtraTask_achivement == 0)
            if (auto* banners = object().getComponent<GP_animation>()) banners->TargetTaskTextShow();
        return;
    }
    if (missionWon_) return;  // kills past the target change nothing
    // Set once and not cleared again in this class. From here update() stops counting down and
    // GameOver() refuses to run, so neither the clock nor the player's death can undo the win.
    missionWon_ = true;
    winClock_ = timer;
    // Taken now because in two seconds myafterlevel() switches the "ME" object off, and the
    // player's view may have turned away by then.
    lastKillPoint = pointInView();
    log::info(GPMissionInfo.IsExtraItemPick ? "level completed if condition" : "level completed");
    invoke("myafterlevel", 2.0f, [this] { myafterlevel(); });
}

void GP_manager::ExtraTaskDone(const std::string& task) {
    // Raised before the banner and the check, since both use the new count: the second of three
    // objectives shows "2/3".
    PlayerPref::ExtraTask_achivement += 1;
    if (auto* banners = object().getComponent<GP_animation>())
        banners->ExtraTaskCompleteShow(
            extraTaskText(task, PlayerPref::ExtraTask_achivement, PlayerPref::TotalExtraTask));
    CheckMissionCompleteCondition();
}

std::string GP_manager::extraTaskText(const std::string& task, int done, int total) {
    return task + "  " + std::to_string(done) + "/" + std::to_string(total);
}

void GP_manager::MinesNearby() {
    if (auto* extras = object().getComponent<ExtraItemADs>()) extras->MinesNearby_in();
}

bool GP_manager::timeLimited() const {
    // Both parts matter: a mission with three extra objectives and no limit has isExtraItemPick
    // true and a time of 0, so its clock counts up.
    return PlayerPref::isExtraItemPick && PlayerPref::DefuseBombTime > 0;
}


void GP_manager::myafterlevel() {
    aftrlvl = engine().findWithTag("L1");
    // Without an object tagged "L1" or, further down, one tagged "ME", the method stops there and
    // the HUD stays as it was.
    if (!aftrlvl) return;
    // Children count from 0, so the cut-scene must remain the second child of the "L1" object;
    // reordering the level's children would start something else.
    if (Object* cutScene = aftrlvl->child(1)) cutScene->setActive(true);
    rfpscamera = engine().findWithTag("ME");
    if (!rfpscamera) return;
    rfpscamera->setActive(false);
    // The HUD goes away with the player, the hit marker's canvas and the notices too; the
    // cut-scene keeps its own view on the level.
    for (const char* name : {kTouchCanvas, kMenuMain, kPlayerHud}) showIfThere(engine(), name, false);
    // Banners and notices still up go too; the result panels come later.
    if (Object* hud = GPMain.Menu ? GPMain.Menu->parent() : nullptr)
        for (int i = 0; i < hud->childCount(); ++i)
            if (Object* piece = hud->child(i); piece != GPGameCompleted.Gamecompleted.get() &&
                                               piece != GPGameOver.GameOver.get())
                piece->setActive(false);
}

Vec3 GP_manager::pointInView() const {
    Object* cam = engine().find("Main Camera");
    if (!cam) return transform().position();
    Vec3 from = cam->transform().position();
    Vec3 ahead = cam->transform().forward();
    // Trigger volumes are ignored, so an invisible zone in front of the camera does not pass for
    // the point that was hit. Only the world and body-part layers can stop the ray.
    if (auto* physics = engine().service<PhysicsWorld>())
        if (auto hit = physics->raycast(from, ahead, kKillSightRange,
                                        layers::mask({layers::kWorld, layers::kBodyPart}),
                                        QueryTriggers::Ignore))
            return hit->point;
    // Nothing within 120 units: a camera at the origin looking along (0, 0, 1) gives (0, 0, 8), a
    // point still in front of the player.
    return from + ahead * kKillPointFallback;
}

void GP_manager::GameCompleted() {
    // result.ended is set in payReward(), so a second call, or one after a failure, neither pays
    // nor shows anything.
    if (result.ended) return;
    AdsManager& a = ads(engine());
    a.Hidebanner();
    a.showSuccessAdd();
    a.BigBanner();
    hushWorld();
    PlayerPref::IsGameOver = true;
    PreferenceStore::Batch missionEnd(engine().prefs());  // time played and reward together
    // Stored before showQuestsReady() counts, so the time played in this mission is already in the
    // statistics it reads.
    addMissionTimeToStatistics();
    keepStars();
    show(GPGameCompleted.Gamecompleted, true);
    show(GPMain.Menu, false);
    show(GPMain.FPSMenu, false);
    show(GPZoom.Zoomimage, false);  // the scope's view and slider go with the rest of the HUD
    setText(GPGameCompleted.Hint, randomHint());
    showQuestsReady(engine(), quests, GPGameCompleted.TxtQuest);
    // Must be set before payReward(), which hands it to the fanfare to tell a win from a failure.
    result.completed = true;
    payReward(GPGameCompleted.TxtCash1);
    setTimeScale(0);
}

void GP_manager::ratesusandlevelcompletesave() {
    PreferenceStore& prefs = engine().prefs();
    // RateUs() sets this preference to 1, so a player who has followed the link is not asked
    // again.
    if (Network::reachable() && prefs.getInt(keys::kIsRate) == 0) {
        // The controller is passed as a parameter, not captured. The lambda is a temporary that is
        // gone while the routine still waits, so a captured pointer would be read from a dead
        // object, whereas parameters live in the routine's own frame.
        startRoutine("RateUsLater", [](GP_manager& self) -> Routine {
            co_await waitRealtime(2.7);  // runs while the game is frozen
            if (auto* extras = self.object().getComponent<ExtraItemADs>())
                extras->EnjoyingWindwoAnimate_in();
        }(*this));
    }
    // Outside the condition above: the unlock is kept whether or not the rating window is due.
    saveLevelUnlock();
}

void GP_manager::saveLevelUnlock() {
    // With 10 missions, winning the tenth asks for 11 and is capped at 10. unlockUpTo() can only
    // raise the value, so the direct write below is what brings a larger stored number back down
    // to 10.
    unlockUpTo(PlayerPref::MissionNo + 1);
    // After the last mission the unlock stays at the last mission, whatever it held.
    if (info && PlayerPref::MissionNo == info->missionCount())
        engine().prefs().setInt(keys::kTotalUnlockLevels, PlayerPref::MissionNo);
}

void GP_manager::unlockUpTo(int level) {
    // The cap needs the mission table; without it the level is taken as given. The stored value
    // only grows: with 7 unlocked, a request for 4 changes nothing.
    if (info) level = std::min(level, info->missionCount());
    PreferenceStore& prefs = engine().prefs();
    if (prefs.getInt(keys::kTotalUnlockLevels) < level) prefs.setInt(keys::kTotalUnlockLevels, level);
}

// ---- failure --------------------------------------------------------------------------------

void GP_manager::Timeover(const Vec3& point) {
    if (Object* player = engine().find("FPS Player"))
        if (auto* fps = player->getComponent<FPSPlayer>()) fps->ApplyDamage(200, nullptr, false);
    // Sets the health bar and PlayerPref::Health to zero directly, so they show the failure even
    // when no "FPS Player" was found to damage.
    Health(0);
    // The clock calls this every frame until the mission ends: one blast, one failure.
    if (!blastShown_) {
        blastShown_ = true;
        if (WeaponEffectsComponent) WeaponEffectsComponent->ExplosionEffect(point);
        if (timeoverBlast && PlayerPref::IsSoundOn) timeoverBlast->play();
    }
    // update() comes here again on each frame of the one-second wait. The check keeps those calls
    // from scheduling further failures, and its name must match the one given to invoke().
    if (!isInvoking("GameOver")) invoke("GameOver", 1.0f, [this] { GameOver(); });
}

void GP_manager::ExtraTextShow() {
    if (auto* notices = object().getComponent<ExtraItemADs>()) notices->ExtraTextShow_in();
}

void GP_manager::GameOver() {
    if (result.ended || missionWon_) return;  // a won mission stays won
    AdsManager& a = ads(engine());
    a.Hidebanner();
    a.showFailAdd();
    a.BigBanner();
    hushWorld();
    // The failed look is a ColorCorrection component already on the main camera that only needs
    // enabling; a camera without one just keeps its normal colours.
    if (Object* cam = engine().find("Main Camera"))
        if (auto* failedLook = cam->getComponent<ColorCorrection>()) failedLook->setEnabled(true);
    PlayerPref::IsGameOver = true;
    show(GPMain.Menu, false);
    show(GPMain.FPSMenu, false);
    show(GPZoom.Zoomimage, false);  // the scope's view and slider go with the rest of the HUD
    show(GPGameOver.GameOver, true);
    setText(GPGameOver.Hint, randomHint());
    showQuestsReady(engine(), quests, GPGameOver.Quest);
    // result.completed is still false here, so the fanfare presents a failure, though the cash is
    // worked out by the same formula as for a win.
    payReward(GPGameOver.Cash);
    setTimeScale(0);
}

void GP_manager::payReward(const Ref<ui::Text>& rewardText) {
    // Five kills pay 2 * 5 + 12 = 22, shown as "+22"; no kills still pay 12. Setting result.ended
    // closes GameCompleted(), GameOver() and settleWinBeforeLeaving() to any second payment.
    int reward = missionReward(PlayerPref::KillEnemy);
    result.ended = true;
    result.reward = reward;
    Wallet(engine().prefs()).earn(Balance::Cash, reward);
    setText(rewardText, std::to_string(reward).insert(0, 1, '+'));
    if (auto* fanfare = object().getComponent<ResultFanfare>())
        fanfare->present(result.completed, reward, rewardText.get());
}

void GP_manager::keepStars() {
    // Relies on winClock_, which is set at the moment of the win, so this must not run for an
    // unfinished mission. With health 60, a clock of 95 s and a par of 90 s the win gets 2 stars;
    // at 80 s it would get 3.
    int stars = starsFor(PlayerPref::Health, winClock_, GPMissionInfo.ParSeconds);
    PreferenceStore& prefs = engine().prefs();
    // Missions count from 1 and star keys from 0: the stars of mission 1 are stored under 0.
    std::string key = keys::starsEarned(PlayerPref::MissionNo - 1);
    if (prefs.getInt(key) < stars) prefs.setInt(key, stars);
    // The picture is chosen by name, "stars_1" to "stars_3", so the sprite set needs one for each
    // possible result.
    if (ui::Image* image = GPGameCompleted.Stars.get())
        if (auto* service = engine().service<ui::UiService>())
            image->sprite = service->sprites().get("stars_" + std::to_string(stars));
    setText(GPGameCompleted.TxtKills, std::to_string(PlayerPref::KillEnemy));
    setText(GPGameCompleted.TxtHeadshots, std::to_string(headShots_));
    setText(GPGameCompleted.TxtClock,
            clockText(std::floor(winClock_ / 60), std::fmod(winClock_, 60.0f)));
    // Without a mission table no mission counts as the last, and the next-mission button stays
    // visible.
    bool last = info && PlayerPref::MissionNo >= info->missionCount();
    show(GPGameCompleted.Next, !last);
    show(GPGameCompleted.CampaignDone, last);
}

void GP_manager::addMissionTimeToStatistics() {
    // A win is counted by GameCompleted() or settleWinBeforeLeaving(), and Home() then asks again;
    // without the flag the same minutes would be added twice.
    if (timeCounted_) return;  // once per mission, however it is left
    timeCounted_ = true;
    PreferenceStore& prefs = engine().prefs();
    PlayerPref::TotalTimePlayed = prefs.getFloat(keys::kTotalTimePlayed);
    // Uses the running timer and not winClock_: the clock goes on after the win until the result,
    // so this time may be longer than the one shown on the panel.
    PlayerPref::TotalTimePlayed += timer;
    prefs.setFloat(keys::kTotalTimePlayed, PlayerPref::TotalTimePlayed);
}

// ---- pause, replay, next, home, settings ----------------------------------------------------

void GP_manager::Pause() {
    AdsManager& a = ads(engine());
    a.Hidebanner();
    a.showPauseAdd();
    a.BigBanner();
    hushWorld();
    setTimeScale(0);
    setText(GPGamePause.hint, randomHint());
    PlayerPref::IsGamePause = true;
    // The game is already frozen and flagged as paused at this point, so a scene without a pause
    // panel still pauses.
    if (!GPGamePause.Pause) return;
    Object* withNet = GPGamePause.Pause->find("Panel/BOTTOM");
    Object* withoutNet = GPGamePause.Pause->find("Panel/BOTTOM_withoutnet");
    // Both button rows are switched off first, so one left on by an earlier pause cannot show
    // beside the other. The connection is checked once per pause, not while the panel is open.
    if (withNet) withNet->setActive(false);
    if (withoutNet) withoutNet->setActive(false);
    Object* shown = Network::reachable() ? withNet : withoutNet;
    if (shown) shown->setActive(true);
}

void GP_manager::Resume() {
    AdsManager& a = ads(engine());
    a.Hidebanner();
    a.showMidScene2Add();
    a.BannerTopLeft();
    setMasterVolume(1);
    // The music is left out here because its setting decides below; unpausing it with the rest
    // would bring it back for a player who has switched it off.
    for (const Ref<AudioSource>& source : hushed_)
        if (source && source != GPGamePause.music) source->unPause();
    // The list must be emptied, or the next resume would also unpause sources that belonged to
    // this pause.
    hushed_.clear();
    // Music switched off stays silent; switched on it goes on where the pause left it.
    if (AudioSource* music = GPGamePause.music.get())
        if (engine().prefs().getInt(keys::kMusic, 1) == 1) music->play();
    setTimeScale(1);
    PlayerPref::IsGamePause = false;
}

void GP_manager::Replay() {
    AdsManager& a = ads(engine());
    a.Hidebanner();
    a.showMidScene2Add();
    PlayerPref::IsReplayGame = true;
    // Has to come before the load, which replaces the scene this controller and its unpaid win
    // belong to.
    settleWinBeforeLeaving();
    setTimeScaleAndVolumeForLeaving();
    engine().scenes().load(engine().scenes().activeName());
}

void GP_manager::NextMission() {
    AdsManager& a = ads(engine());
    a.Hidebanner();
    a.showMidScene1Add();
    PlayerPref::IsComeFromMenu = true;
    Object* table = engine().find("AllMissionInfo");
    // Looked up again by object name, replacing the reference held so far; if the table is not
    // found, no mission is chosen and no scene is loaded.
    info = table ? table->getComponent<AllMissionInfo>() : nullptr;
    if (!info) return;
    nextlevel = PlayerPref::MissionNo + 1;
    if (!info->hasMission(nextlevel)) {
        // After the last mission there is nothing further: back to the menu.
        Home();
        return;
    }
    chooseMission(*info, nextlevel);
    log::info("Totalkillenmies==  ", PlayerPref::TotalEnemy);
    settleWinBeforeLeaving();
    setTimeScaleAndVolumeForLeaving();
    engine().scenes().load(1);
}

void GP_manager::Home() {
    AdsManager& a = ads(engine());
    a.Hidebanner();
    a.showMainMenuAdd();
    settleWinBeforeLeaving();
    setTimeScaleAndVolumeForLeaving();
    // For a settled win the time is already counted and this does nothing; for a mission given up
    // halfway, this is where its time is added.
    addMissionTimeToStatistics();
    engine().scenes().load(0);
}

void GP_manager::settleWinBeforeLeaving() {
    // Covers a player who leaves between the win and its panel, for example during the cut-scene.
    // When result.ended is set, the panel has paid already.
    if (!missionWon_ || result.ended) return;
    result.completed = true;
    PreferenceStore::Batch missionEnd(engine().prefs());  // time, stars, reward and unlock together
    addMissionTimeToStatistics();
    keepStars();
    payReward(GPGameCompleted.TxtCash1);
    // Done here as well because ratesusandlevelcompletesave() may not have run when the mission is
    // left this early.
    saveLevelUnlock();
}

void GP_manager::setTimeScaleAndVolumeForLeaving() {
    // The menu and the next mission start with time flowing and the sound on.
    setTimeScale(1);
    setMasterVolume(1);
}

void GP_manager::setting() {
    AdsManager& a = ads(engine());
    a.Hidebanner();
    a.showMidScene2Add();
    a.BigBanner();
    // IsGamePause is left as it was on purpose of the return path: unsetting() reads it to know
    // whether a pause panel lies underneath.
    setTimeScale(0);
}

void GP_manager::unsetting() {
    AdsManager& a = ads(engine());
    a.Hidebanner();
    if (PlayerPref::IsGamePause) {
        // Opened from the pause panel: back to it, still paused.
        a.BigBanner();
        return;
    }
    a.BannerTopLeft();
    setTimeScale(1);
}

// ---- armor and grenades ----------------------------------------------------------------------

void GP_manager::usearmor() {
    // The order of the two tests matters: with armor already picked, spend() is not reached, so
    // pressing the button again costs nothing. A failed spend leaves the HUD and the flags alone.
    if (PlayerPref::IsPickArmor || !Wallet(engine().prefs()).spend(Balance::Armor, 1)) return;
    setText(GPMain.TxtArmor, twoDigits(PlayerPref::TotalArmor));
    if (GPMain.ImgArmor) GPMain.ImgArmor->fillAmount = 1;
    PlayerPref::IsPickArmor = true;
    show(GPMain.GlowArmor, true);
    if (auto* extras = object().getComponent<ExtraItemADs>()) extras->armorPick_in();
}

void GP_manager::StartArmor() {
    // A missing level counts as 1, the level the shop starts from.
    int level = engine().prefs().getInt(keys::kUpgradeArmor, 1);
    // Five seconds per level: level 3 runs for 15 s.
    float runningTime = 5.0f * static_cast<float>(level);
    TweenService* tweens = engine().service<TweenService>();
    TweenSpec spec;
    // armortime is a fill amount, 1 for a full bar, and not a duration. With OutExpo the bar drops
    // fast at first and then creeps towards 0, so half a bar does not mean half the time is left.
    spec.from = armortime;
    spec.to = 0;
    spec.duration = runningTime;
    spec.ease = Ease::OutExpo;
    spec.onStep = [this](float v) { UpdateArmor(v); };
    // The end of the tween is what ends the armor: armorend() clears IsPickArmor, and only then
    // can usearmor() spend another.
    spec.onEnd = [this] { armorend(); };
    tweens->start(*this, std::move(spec));
}

void GP_manager::UpdateArmor(float value) {
    if (GPMain.ImgArmor) GPMain.ImgArmor->fillAmount = value;
}

void GP_manager::armorend() {
    PlayerPref::IsPickArmor = false;
    PlayerPref::IsStartArmor = false;
    show(GPMain.GlowArmor, false);
    ArmorAdsShow();
}

void GP_manager::ArmorAdsShow() {
    // Callers get more than the advert button: both armor flags are cleared too, so calling this
    // while armor is running marks it as finished.
    PlayerPref::IsPickArmor = false;
    PlayerPref::IsStartArmor = false;
    show(GPMain.ArmorAds, PlayerPref::TotalArmor <= 0);
}

void GP_manager::usegarnade() {
    Wallet(engine().prefs()).spend(Balance::Grenades, 1);
    setText(GPMain.TxtGarnade, std::to_string(PlayerPref::TotalGrenade));
}

// ---- HUD readouts --------------------------------------------------------------------------

void GP_manager::Health(float health) {
    PlayerPref::Health = static_cast<int>(std::clamp(health, 0.0f, 100.0f));
    // Stored health is cut and the warning level is rounded, so they can differ: 39.6 is stored as
    // 39 and fills the bar to 0.39, but rounds to 40 and does not count as low. The warning and
    // the glowing bar start below 40.
    float rounded = std::clamp(std::nearbyint(health), 0.0f, 100.0f);  // halves to even
    bool low = rounded < 40;
    show(GPMain.healthanimation, low);
    if (!GPMain.powerbar) return;
    Object* simple = GPMain.powerbar->find("bar_simple");
    Object* glow = GPMain.powerbar->find("bar_glow");
    if (simple) simple->setActive(!low);
    if (glow) glow->setActive(low);
    // The hidden bar is filled as well, so it already has the right level when the two swap.
    for (Object* bar : {simple, glow})
        if (bar)
            if (auto* img = bar->getComponent<ui::Image>())
                img->fillAmount = static_cast<float>(PlayerPref::Health) * 0.01f;
}

void GP_manager::Ammo() {
    // Only a change in the loaded rounds rewrites the text; a new reserve count appears together
    // with the next such change.
    if (PlayerPref::BulletLeft == bulletLeft) return;
    bulletLeft = PlayerPref::BulletLeft;
    setText(GPMain.TxtAmmo,
            std::to_string(PlayerPref::BulletLeft) + "/" + std::to_string(PlayerPref::Ammo));
}

void GP_manager::Reset() {
    // Despite the method's name no total is changed: the HUD texts are just written again from
    // PlayerPref.
    setText(GPMain.TxtCash, std::to_string(PlayerPref::TotalDoller));
    setText(GPMain.TxtMedal, std::to_string(PlayerPref::TotalMedal));
    setText(GPMain.TxtGarnade, twoDigits(PlayerPref::TotalGrenade));
    setText(GPMain.TxtArmor, twoDigits(PlayerPref::TotalArmor));
}

// ---- scope view and crosshair -----------------------------------------------------------

void GP_manager::Zoom_in1() {
    for (auto* o : {&GPZoom.MainMenu, &GPZoom.Jump, &GPZoom.garnade, &GPZoom.Gun, &GPZoom.MoveInput})
        show(*o, false);
    // The scope picture is not shown here but by the routine after the quarter second, in the same
    // step that moves the gun to its new layer.
    startRoutine("SetLayerOnAll", SetLayerOnAll(22, 0.25f));
    if (GPZoom.ZoomSlider) {
        GPZoom.ZoomSlider->setValue(25);
        // Read back from the slider instead of assuming 25, so Fov matches what the slider really
        // holds.
        PlayerPref::Fov = static_cast<int>(GPZoom.ZoomSlider->value());
    }
    // The images are switched off apart from the object itself: a CrossHairShow() while zoomed
    // activates the object, yet nothing is drawn until Zoom_out() enables the images again.
    setCrosshairImagesEnabled(false);
    CrossHairHide();
    PlayerPref::IsZoom = true;
}

void GP_manager::Zoom_out() {
    PlayerPref::IsZoom = false;
    show(GPZoom.Zoomimage, false);
    for (auto* o : {&GPZoom.MainMenu, &GPZoom.Jump, &GPZoom.garnade, &GPZoom.Gun, &GPZoom.MoveInput})
        show(*o, true);
    startRoutine("SetLayerOnAll", SetLayerOnAll(8, 0));
    if (GPZoom.WeaponCamera) GPZoom.WeaponCamera->fieldOfView = 90;
    setCrosshairImagesEnabled(true);
    CrossHairHide();
}

Routine GP_manager::SetLayerOnAll(int layer, float delay) {
    co_await wait(delay);
    CrossHairHide();
    // The gun is looked up after the wait, so a weapon changed during the delay is the one whose
    // layer is set.
    if (Object* gun = PlayerPref::CurrentGun.get()) gun->setLayerRecursively(layer);
    if (layer == layers::kScopeHidden) show(GPZoom.Zoomimage, true);
}

void GP_manager::ValueChangeCheck(float value) {
    PlayerPref::Fov = static_cast<int>(value);
    PlayerPref::IsGameOver = false;
    PlayerPref::IsGamePause = false;
}

void GP_manager::setCrosshairImagesEnabled(bool enabled) {
    for (auto* o : {&GPMain.crossHair1, &GPMain.crossCentre})
        if (*o)
            if (auto* img = (*o)->getComponent<ui::Image>()) img->setEnabled(enabled);
}

void GP_manager::CrossHairShow() { show(GPMain.crossHair1, true); }
void GP_manager::CrossHairHide() { show(GPMain.crossHair1, false); }

void GP_manager::CrossHairColer_red() {
    if (GPMain.crossHair1)
        if (auto* img = GPMain.crossHair1->getComponent<ui::Image>()) img->color = Color::red();
}

void GP_manager::CrossHairColer_white() {
    if (GPMain.crossHair1)
        if (auto* img = GPMain.crossHair1->getComponent<ui::Image>()) img->color = Color::white();
}

// ---- statistics and notices ------------------------------------------------------------------

void GP_manager::SaveTotalHeadShoot(const std::string& shottype) {
    PreferenceStore& prefs = engine().prefs();
    // Called for hits on any body area, each with its own counter; only the exact text "HeadShot"
    // goes on to the mission's head-shot count and its notice.
    std::string key = keys::totalShotArea(shottype);
    prefs.setInt(key, prefs.getInt(key) + 1);
    if (shottype != "HeadShot") return;
    ++headShots_;
    if (auto* extras = object().getComponent<ExtraItemADs>()) extras->headshoot_in();
}

void GP_manager::healthTextanimate() {
    if (auto* extras = object().getComponent<ExtraItemADs>()) extras->healthfull_in();
}

void GP_manager::magzinefullanimation() {
    if (auto* extras = object().getComponent<ExtraItemADs>()) extras->Resetmagzine();
}

void GP_manager::EnjoyingWindow_out() {
    if (auto* extras = object().getComponent<ExtraItemADs>()) extras->EnjoyingWindwoAnimate_out();
}

void GP_manager::RateUs(const std::string& url) {
    if (auto* extras = object().getComponent<ExtraItemADs>()) extras->RateusAnimate_out();
    // Stored when the link is followed, whatever happens in the browser, and this is what stops
    // ratesusandlevelcompletesave() from asking again.
    engine().prefs().setInt(keys::kIsRate, 1);
    engine().service<DesktopService>()->openInBrowser(url);
}

void GP_manager::ShowBigBanner() { ads(engine()).BigBanner(); }
void GP_manager::ShowTopBanner() { ads(engine()).BannerTopLeft(); }

// ---- helpers ---------------------------------------------------------------------------------

void GP_manager::setTimeScale(float scale) { engine().time().timeScale = scale; }

void GP_manager::setMasterVolume(float volume) {
    engine().service<AudioService>()->setMasterVolume(volume);
}

void GP_manager::pauseMusic() {
    if (AudioSource* music = GPGamePause.music.get()) music->pause();
}

void GP_manager::hushWorld() {
    // The master volume stays up: the panel's buttons and stings are heard over the silence.
    pauseMusic();
    std::vector<Ref<AudioSource>> paused = engine().service<AudioService>()->pausePlaying();
    // Added to the list, not assigned: if the world is hushed twice before Resume(), the sources
    // paused the first time are still remembered.
    hushed_.insert(hushed_.end(), paused.begin(), paused.end());
}

const std::string& GP_manager::randomHint() {
    // The method returns a reference, so the empty case needs a string that outlives the call; a
    // local one would dangle.
    static const std::string none;
    if (hints.empty()) return none;
    return hints[engine().random().range(0, static_cast<int>(hints.size()))];
}

}  // namespace velkrin
