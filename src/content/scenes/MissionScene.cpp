/*
 * Sets up a mission: the lighting at once, then the player in one stage and everything that
 * depends on the player in the next. The second stage loads the mission table, takes the rules for
 * the mission number held in PlayerPref, and hangs the managers, sounds and rewarded videos on one
 * GP_Manager object. The HUD is built before the code that reads its objects, and the end
 * cut-scene borrows settings from the player's camera.
 */
#include "content/scenes/MissionScene.h"

#include <memory>

#include "ads/VideoAdsScript.h"
#include "content/ads/RewardAdPanels.h"
#include "content/data/MissionTable.h"
#include "content/data/QuestData.h"
#include "content/levels/Levels.h"
#include "content/mission/MissionBriefing.h"
#include "content/mission/MissionHud.h"
#include "content/mission/MissionLighting.h"
#include "content/mission/MissionPlayer.h"
#include "content/sound/SoundLibrary.h"
#include "content/ui/SaveNotice.h"
#include "content/ui/UiFactory.h"
#include "mission/EndCutSceneCamera.h"
#include "mission/ExtraItemADs.h"
#include "mission/GP_animation.h"
#include "mission/GP_manager.h"
#include "mission/LevelZombieInfo.h"
#include "mission/ResultFanfare.h"
#include "mission/StartLevel_info.h"
#include "mission/mlevelcompleted.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "player/FPSPlayer.h"
#include "player/Ironsights.h"
#include "state/AllMissionInfo.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"

namespace velkrin::content {

namespace {

const std::vector<std::string> kHints = {
    "Aim for the head: a head shot drops most infected at once.",
    "Reload behind cover, never in the open.",
    "Armor holds every hit while it runs; its time starts with the first hit.",
    "Runners close the distance fast. Keep moving backwards while you fire.",
    "Every mission pays, even a lost one: 12 cash plus 2 for each kill.",
    "Upgrades raise damage, range and accuracy. Visit the shop between missions.",
    "Grenades clear a crowd. Throw them where the infected bunch up.",
};

// The name serves twice, as the object's name and as the key of the clip in the sound library, so
// renaming a source here also changes what it plays.
AudioSource* addSound(Object* holder, const char* name, float volume = 1, bool loop = false) {
    Object* o = holder->engine().createObject(name, holder);
    auto* source = o->addComponent<AudioSource>();
    source->clip = SoundLibrary::shared().get(name);
    source->volume = volume;
    source->loop = loop;
    source->playOnAwake = false;
    return source;
}

/// The end cut-scene holder (tag "L1"): its second child plays when the last enemy falls.
/// The player is switched off then, so the cut-scene brings a camera of its own, drawing
/// what the player's camera draws.
void buildEndCutScene(Engine& engine, const Ironsights* sights) {
    Object* holder = engine.createObject("AfterLevel");
    holder->setTag("L1");
    // Empty, yet it must stay: it takes the first child place, which leaves the cut-scene as the
    // second.
    engine.createObject("Intro", holder);
    Object* cutScene = engine.createObject("EndCutScene", holder);
    cutScene->addComponent<mlevelcompleted>();
    auto* camera = cutScene->addComponent<Camera>();
    // Without sights or their camera, the new camera keeps its own default mask and near clip; the
    // far clip below is set either way.
    if (const Camera* playerCamera = sights ? sights->mainCamera.get() : nullptr) {
        camera->cullingMask = playerCamera->cullingMask;
        camera->nearClip = playerCamera->nearClip;
    }
    camera->farClip = 500;
    cutScene->addComponent<AudioListener>();
    cutScene->addComponent<EndCutSceneCamera>();
    cutScene->setActive(false);
}

/// The mission's rewarded videos: health, rounds, a grenade and armor, each shown on the HUD.
void buildMissionVideos(UiFactory& ui, GP_manager& gp, ExtraItemADs& extras) {
    auto* videos = gp.object().addComponent<VideoAdsScript>();
    // The hooks hold references to components that sit on the same object as the videos, so they
    // can still be used after this function has returned.
    videos->hooks.health = [&extras] { extras.HealthAdsByVedioAds(); };
    videos->hooks.bullets = [&extras] { extras.BulletAdsByVedioAds(); };
    videos->hooks.grenade = [&gp, &extras] {
        if (gp.GPMain.TxtGarnade) gp.GPMain.TxtGarnade->text = std::to_string(PlayerPref::TotalGrenade);
        extras.FreeGrenade_in();
    };
    videos->hooks.armor = [&gp] {
        if (gp.GPMain.TxtArmor) gp.GPMain.TxtArmor->text = GP_manager::countText(PlayerPref::TotalArmor);
        gp.ArmorAdsShow();
    };
    // Over the HUD and its windows: a reward or a failed video answers the button pressed.
    buildRewardAdPanels(ui, ui.canvas("AdPanels", 20), *videos);
}

void buildControllers(Engine& engine, FPSPlayer& player) {
    UiFactory ui(engine);
    Object* table = engine.createObject("AllMissionInfo");
    loadMissionTable(missionTableFile(), *table->addComponent<AllMissionInfo>());

    Object* manager = engine.createObject("GP_Manager");
    auto* gp = manager->addComponent<GP_manager>();
    auto* extras = manager->addComponent<ExtraItemADs>();
    auto* banners = manager->addComponent<GP_animation>();
    gp->hints = kHints;
    gp->quests = questTable();
    gp->info = table->getComponent<AllMissionInfo>();
    // Read once while this stage runs, so PlayerPref::MissionNo has to be set before the scene is
    // built.
    gp->GPMissionInfo = GP_manager::GP_MissionInfo::of(gp->info->rulesOf(PlayerPref::MissionNo));
    extras->player = &player;
    extras->counting = addSound(manager, "ui.count");
    extras->AudioHeadShoot = addSound(manager, "ui.headshot");
    extras->AudioSwipe = addSound(manager, "ui.swipe", 0.7f);
    gp->timeoverBlast = addSound(manager, "explosion.barrel");
    auto* fanfare = manager->addComponent<ResultFanfare>();
    fanfare->winSting = addSound(manager, "ui.win", 0.9f);
    fanfare->loseSting = addSound(manager, "ui.lose", 0.9f);
    // A second source named "ui.count" under the same manager: this one loops at 0.7, while the
    // one given to extras doesn't loop and has full volume. A lookup by that name alone couldn't
    // tell them apart.
    fanfare->counting = addSound(manager, "ui.count", 0.7f, true);
    AudioSource* music = addSound(manager, "music.mission", 0.45f, true);
    // A missing setting counts as on; any stored value but 1 keeps the music from starting by
    // itself.
    music->playOnAwake = engine.prefs().getInt(keys::kMusic, 1) == 1;
    music->group = AudioSource::Group::Music;
    gp->GPGamePause.music = music;
    // The GPMain objects read further down are not set directly in this function, so this call has
    // to come before them. It also receives extras with its player and sounds already filled in.
    buildMissionHud(ui, *gp, *extras, *banners);
    buildMissionVideos(ui, *gp, *extras);
    buildSaveFailureNotice(ui);
    auto* sights = player.object().getComponent<Ironsights>();
    if (sights) gp->GPZoom.WeaponCamera = sights->weaponCamera;

    auto* setup = manager->addComponent<LevelZombieInfo>();
    // Missions count from 1 but the list from 0: mission 3 is stored at index 2. The loop
    // therefore includes missionCount() itself.
    for (int m = 1; m <= table->getComponent<AllMissionInfo>()->missionCount(); ++m)
        setup->GOLevel.push_back(levelTemplateName(m));  // each checked when the game starts
    // The playing environment the intro's end switches on: the HUD and the controls.
    setup->menu = gp->GPMain.Menu;
    setup->fire = gp->GPMain.FPSMenu->parent();
    Object* hud = gp->GPMain.Menu->parent();
    auto* intro = manager->addComponent<StartLevel_info>();
    intro->other_level_info =
        buildMissionBriefing(ui, hud, *table->getComponent<AllMissionInfo>(), *setup);
    // Right over the HUD, under the pause, settings and result panels a pause brings up.
    intro->other_level_info->transform().setSiblingIndex(gp->GPMain.Menu->transform().siblingIndex() + 1);
    buildEndCutScene(engine, sights);
}

}  // namespace

// Built in stages, so that a background load shows its progress over several frames.
void buildMissionScene(SceneBuild& build) {
    Engine& engine = build.engine();
    buildMissionLighting(engine);
    // The stages may run after this function has returned, so a captured reference to a local
    // would be gone by then. Both lambdas share this holder instead: the first fills it and the
    // second reads the player from it, which is why their order must not change.
    auto player = std::make_shared<Ref<FPSPlayer>>();
    build.stage([&engine, player] { *player = buildMissionPlayer(engine); });
    build.stage([&engine, player] { buildControllers(engine, **player); });
}

}  // namespace velkrin::content
