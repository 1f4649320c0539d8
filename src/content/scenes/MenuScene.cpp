#include "content/scenes/MenuScene.h"

#include <algorithm>

#include "content/data/MissionTable.h"
#include "content/ui/SaveNotice.h"
#include "content/ui/Theme.h"
#include "content/ui/UiFactory.h"
#include "mission/AllMissionInfo.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/Loading.h"
#include "state/PrefKeys.h"

namespace velkrin::content {

namespace {
/// One card per mission: name, task and a play button, or a lock when it is not open yet.
void buildCard(UiFactory& ui, Object* grid, Loading& loading, const AllMissionInfo& info,
               int mission, bool unlocked) {
    int column = (mission - 1) % 5, row = (mission - 1) / 5;
    Vec2 size{232, 250};
    Object* card = &ui.panel("Level" + std::to_string(mission), grid,
                             Place::at({0, 0}, {column * 244.0f, row * 262.0f}, size),
                             unlocked ? theme::kPanel : Color{0.05f, 0.05f, 0.05f, 0.8f})
                        ->object();
    Color titleColor = unlocked ? theme::kAccent : theme::kTextDim;
    ui.text("Number", card, Place::at({0, 0}, {14, 10}, {60, 40}), std::to_string(mission),
            TextStyle::of(34, titleColor, HorizontalAlign::Left, true));
    ui.text("Name", card, Place::at({0, 0}, {14, 52}, {204, 30}), info.MissionName[mission - 1],
            TextStyle::of(22, theme::kText, HorizontalAlign::Left, true));
    ui.text("Task", card, Place::at({0, 0}, {14, 86}, {204, 96}), info.MissionTask[mission - 1],
            TextStyle::of(16, theme::kTextDim, HorizontalAlign::Left, false));
    ui::Slider* progress = ui.slider("LoadingSlider", card, Place::at({0.5f, 1}, {0, -74}, {200, 12}),
                                     0, 1, 0);
    progress->interactable = false;
    progress->object().setActive(false);
    loading.LoadingSlder.push_back(progress);
    if (!unlocked) {
        ui.image("Lock", card, Place::at({0.5f, 1}, {0, -14}, {44, 44}), theme::kTextDim, "lock");
        return;
    }
    ui.button("Play", card, Place::at({0.5f, 1}, {0, -14}, {200, 52}), "PLAY",
              [&loading, mission] { loading.LoadLevel(mission); }, theme::kAccent);
}
}  // namespace

void buildMenuScene(SceneBuild& build) {
    Engine& engine = build.engine();
    PreferenceStore& prefs = engine.prefs();
    if (!prefs.hasKey(keys::kTotalUnlockLevels)) prefs.setInt(keys::kTotalUnlockLevels, 1);
    UiFactory ui(engine);
    Object* camera = engine.createObject("Main Camera");
    camera->setTag("MainCamera");

    Object* tableObject = engine.createObject("AllMissionInfo");
    auto* info = tableObject->addComponent<AllMissionInfo>();
    loadMissionTable(missionTableFile(), *info);

    Object* root = ui.canvas("MenuCanvas");
    buildSaveFailureNotice(ui);
    auto* loading = root->addComponent<Loading>();
    loading->info = info;
    ui.image("Backdrop", root, Place::fill(), {0.05f, 0.06f, 0.05f, 1});
    ui.text("Title", root, Place::at({0, 0}, {40, 24}, {600, 60}), "CHOOSE A MISSION",
            TextStyle::of(44, theme::kAccent, HorizontalAlign::Left, true));
    ui.text("Cash", root, Place::at({1, 0}, {-40, 36}, {300, 40}),
            std::to_string(prefs.getInt(keys::kTotalDoller)) + " cash   " +
                std::to_string(prefs.getInt(keys::kTotalMedal)) + " medals",
            TextStyle::of(24, theme::kText, HorizontalAlign::Right, false));

    Object* grid = ui.node("LevelSelection", root, Place::at({0.5f, 0}, {0, 120}, {1208, 512}));
    int unlocked = std::max(1, prefs.getInt(keys::kTotalUnlockLevels));
    for (int m = 1; m <= info->missionCount(); ++m) buildCard(ui, grid, *loading, *info, m, m <= unlocked);
}

}  // namespace velkrin::content
