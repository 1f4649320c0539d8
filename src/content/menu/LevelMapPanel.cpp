#include "content/menu/MenuPanels.h"

#include "content/ui/Theme.h"
#include "menu/MM_Animation.h"
#include "menu/MM_manager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/Loading.h"

namespace velkrin::content {

namespace {
constexpr int kColumns = 5;
constexpr Vec2 kCardSize{220, 238};
constexpr Vec2 kCardStep{236, 254};

/// A card of the level map: pressing it opens the mission; while locked its "Lock" covers
/// it, takes the press instead and says what opens it.
void buildCard(MenuBuild& b, Object* map, int mission) {
    int column = (mission - 1) % kColumns, row = (mission - 1) / kColumns;
    MM_manager& manager = b.manager;
    MM_Animation& animation = b.animation;
    Loading& loading = b.loading;
    ui::Button* card = menuButton(
        b, "Level" + std::to_string(mission), map,
        Place::at({0, 0}, {column * kCardStep.x, row * kCardStep.y}, kCardSize), "PLAY",
        [&manager, &loading, &animation, mission] {
            if (ui::Canvas* canvas = animation.m_Canvas.get()) canvas->setRaycasterEnabled(false);
            manager.OpenLevel(mission);
            loading.LoadLevel(mission);
        },
        theme::kPanel);
    Object* o = &card->object();
    auto* caption = o->find("Text")->getComponent<ui::Text>();
    caption->color = theme::kAccent;
    caption->fontSize = 22;
    ui::UiBuilder::rectOf(caption->object()).pin({0.5f, 1}, {0, -36}, {190, 30});
    b.ui.text("Number", o, Place::at({0, 0}, {14, 8}, {70, 44}), std::to_string(mission),
              TextStyle::of(38, theme::kAccent, HorizontalAlign::Left, true));
    b.ui.image("Stars", o, Place::at({1, 0}, {-10, 14}, {102, 36}), Color::white(), "stars_0")
        ->preserveAspect = true;
    b.ui.text("LevelName", o, Place::at({0, 0}, {14, 56}, {192, 30}), "",
              TextStyle::of(22, theme::kText, HorizontalAlign::Left, true));
    TextStyle task = TextStyle::of(16, theme::kTextDim, HorizontalAlign::Left, false);
    task.vertical = VerticalAlign::Top;
    b.ui.text("TargetTask", o, Place::at({0, 0}, {14, 90}, {192, 104}), "", task);
    ui::Slider* progress =
        b.ui.slider("Slider", o, Place::at({0.5f, 1}, {0, -16}, {190, 14}), 0, 1, 0);
    progress->interactable = false;
    loading.LoadingSlder.push_back(progress);
    manager.OBLevelselection.LevelSelectionO.push_back(o);

    Object* lock =
        &b.ui.button("Lock", o, Place::fill(), "", nullptr, {0.02f, 0.02f, 0.02f, 0.72f})->object();
    // An opaque plate over the card's PLAY: a lock and what opens it.
    Object* plate = &b.ui.panel("Plate", lock, Place::at({0.5f, 1}, {0, -10}, {204, 50}),
                                {0.07f, 0.07f, 0.06f, 1})
                         ->object();
    plate->getComponent<ui::Image>()->raycastTarget = false;
    b.ui.image("Icon", plate, Place::at({0, 0.5f}, {8, 0}, {36, 36}), theme::kTextDim, "lock")
        ->raycastTarget = false;
    ui::Text* hint = b.ui.text("Hint", plate, Place::at({1, 0.5f}, {-6, 0}, {152, 40}), "LOCKED",
                               TextStyle::of(17, theme::kTextDim, HorizontalAlign::Center, true));
    std::string needs = "FINISH MISSION " + std::to_string(mission - 1);
    lock->getComponent<ui::Button>()->onClick.push_back([hint = Ref<ui::Text>(hint), needs] {
        if (ui::Text* t = hint.get()) t->text = needs;
    });
}
}  // namespace

Object* buildLevelMapPanel(MenuBuild& b) {
    Object* panel = buildPanelFrame(b, "LevelSelection", "CHOOSE A MISSION");
    Object* map = b.ui.node("Map", contentOf(panel),
                            Place::at({0.5f, 0}, {0, 14}, {kCardStep.x * kColumns - 16, 524}));
    const MissionTexts& info = b.manager.OBLevelselection.info;
    for (int m = 1; m <= static_cast<int>(info.MissionName.size()); ++m) buildCard(b, map, m);
    for (int stars = 0; stars <= 3; ++stars)
        b.manager.OBLevelselection.Star.push_back(b.ui.sprite("stars_" + std::to_string(stars)));
    return panel;
}

}  // namespace velkrin::content
