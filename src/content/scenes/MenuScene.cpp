/*
 * Puts the whole menu on one canvas object: the manager, animation and loading components go on
 * first, and the panel builders then receive all three through one MenuBuild. The panels they
 * return are stored on the animation component, and further windows are gathered from the canvas
 * by path. The mission table feeds both the loading step and the level map. The ads and the focus
 * frame are added once the panels exist.
 */
#include "content/scenes/MenuScene.h"

#include "ads/AdsManager.h"
#include "ads/VideoAdsScript.h"
#include "ads/adsScript.h"
#include "content/ads/RewardAdPanels.h"
#include "content/data/MissionTable.h"
#include "content/menu/MenuBackdrop.h"
#include "content/menu/MenuPanels.h"
#include "content/sound/SoundLibrary.h"
#include "content/ui/SaveNotice.h"
#include "content/ui/Theme.h"
#include "content/ui/UiFactory.h"
#include "menu/MM_Animation.h"
#include "menu/MenuS.h"
#include "menu/MM_Setting.h"
#include "menu/MM_manager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "state/AllMissionInfo.h"
#include "state/Loading.h"

namespace velkrin::content {

namespace {
/// The mission table, as the scene object the loading step reads and as the texts the
/// level map shows.
AllMissionInfo& buildMissionTable(Engine& engine, MM_manager& manager) {
    auto* info = engine.createObject("AllMissionInfo")->addComponent<AllMissionInfo>();
    loadMissionTable(missionTableFile(), *info);
    manager.OBLevelselection.info = {info->MissionName, info->MissionTask};
    return *info;
}

/// The effect sources under "Sounds" (the settings switch them together; the burning
/// barrel's "Fire" plays quietly) and the music, which the settings start.
void buildSounds(Engine& engine, Object* canvas, MM_manager& manager) {
    // Sources made here stay silent on awake unless the caller turns the flag back on through the
    // returned pointer, as the line for "Fire" does.
    auto sound = [&](Object* parent, const char* name, const char* clip, bool loop,
                     float volume) {
        auto* source = engine.createObject(name, parent)->addComponent<AudioSource>();
        source->clip = SoundLibrary::shared().get(clip);
        source->loop = loop;
        source->volume = volume;
        source->playOnAwake = false;
        return source;
    };
    Object* effects = engine.createObject("Sounds", canvas);
    manager.counting = sound(effects, "CountingSound", "ui.count", true, 0.7f);
    sound(effects, "Fire", "ambient.wind", true, 0.1f)->playOnAwake = true;
    sound(canvas, "Music", "music.menu", true, 0.45f)->group = AudioSource::Group::Music;
}

/// The frame that shows which button the arrow keys or the pad's cross have reached.
void buildFocus(UiFactory& ui, Object* canvas) {
    auto* navigator = canvas->addComponent<ui::FocusNavigator>();
    ui::Image* frame =
        ui.image("Focus", canvas, Place::at({0, 0}, {0, 0}, {10, 10}), theme::kAccent, "frame");
    frame->type = ui::ImageType::Sliced;
    frame->preserveAspect = false;
    frame->raycastTarget = false;
    frame->object().setActive(false);
    navigator->frame = frame;
}
/// The menu's large banner for its first seconds and its rewarded videos, which pay into
/// the balances the menu shows.
void buildMenuAds(UiFactory& ui, Object* root, MM_manager& manager) {
    root->addComponent<adsScript>();
    auto* videos = root->addComponent<VideoAdsScript>();
    // The hook can run after this function has returned; it may hold a reference because the
    // manager is a component on the same root as the videos.
    videos->hooks.menuRefresh = [&manager] { manager.ResetDoler(); };
    buildRewardAdPanels(ui, root, *videos);
}
}  // namespace

void buildMenuScene(SceneBuild& build) {
    Engine& engine = build.engine();
    MenuBackdrop backdrop = buildMenuBackdrop(engine);
    UiFactory ui(engine);
    Object* root = ui.canvas("MenuCanvas");
    auto* manager = root->addComponent<MM_manager>();
    auto* animation = root->addComponent<MM_Animation>();
    buildSaveFailureNotice(ui);
    auto* loading = root->addComponent<Loading>();
    // Keeps a pointer to the component on the scene object, not to a local, so it stays usable
    // after the scene is built.
    loading->info = &buildMissionTable(engine, *manager);
    manager->showSelectionAd = [&engine] { AdsManager::Instance(engine).showSelectionAdd(); };
    animation->m_Canvas = root->getComponent<ui::Canvas>();
    animation->Fire = backdrop.fire;
    buildSounds(engine, root, *manager);

    MenuBuild b{ui, root, *manager, *animation, *loading};
    animation->MainMenu = buildMainMenuPanel(b);
    animation->LevelSelection = buildLevelMapPanel(b);
    animation->Shop = buildShopPanel(b);
    animation->Quest = buildQuestPanel(b);
    animation->Score = buildScorePanel(b);
    animation->Setting = buildSettingsPanel(b);
    // Nothing in this function adds MM_Setting directly, and the result is used unchecked, so the
    // component must be on the root by now; keep this line below the panel builders.
    root->getComponent<MM_Setting>()->backdrop = backdrop.actors;
    animation->PopUps.push_back(buildDailyRewardWindow(b));
    buildWheelPanel(b);
    buildExitWindow(b);
    // Paths are looked up from the root, so this has to follow the builders of these windows. A
    // name that isn't found is skipped without a message: after renaming a window, change it here
    // too or it drops out of PopUps.
    for (const char* popUp : {"FortuneWheel", "Exit_window",
                              "Shop/SWantoBuyGun", "Shop/SWantoUpgradeGun", "Shop/SWantoUpgradeItem",
                              "Shop/SWantoBuyOtherItem", "Shop/LOfMondy", "TermsPanel"})
        if (Object* o = root->find(popUp)) animation->PopUps.push_back(o);
    buildMenuAds(ui, root, *manager);
    buildFocus(ui, root);
}

}  // namespace velkrin::content
