/*
 * Builds the mission chooser: a grid of cards split into pages, with arrows to turn them when one
 * page isn't enough. buildLevelMapPanel makes the pages and calls buildCard for missions 1
 * upwards, and each card files its progress bar and root object with the loading and menu
 * behaviours in that same order. The arrows share one current page number through their callbacks.
 * The star sprites are handed over last.
 */
#include "content/menu/MenuPanels.h"

#include <memory>
#include <vector>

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
constexpr int kColumns = 3;
constexpr int kCardsOnAPage = 6;  // two rows, wide enough for a task in five lines
constexpr Vec2 kCardSize{340, 250};
// Card size plus a gap of 16 across and 12 down.
constexpr Vec2 kCardStep{356, 262};
// A locked card stays readable under its shade: the player reads what is to come.
constexpr float kLockShade = 0.25f;
constexpr Color kTaskText{0.8f, 0.82f, 0.76f, 1};

/// A card of the level map: pressing it opens the mission; while locked its "Lock" covers
/// it, takes the press instead and says what opens it.
void buildCard(MenuBuild& b, Object* page, int mission) {
    // Missions count from 1 but grid cells from 0: mission 8 becomes cell 1 of its page, so column
    // 1, row 0.
    int onPage = (mission - 1) % kCardsOnAPage;
    int column = onPage % kColumns, row = onPage / kColumns;
    MM_manager& manager = b.manager;
    MM_Animation& animation = b.animation;
    Loading& loading = b.loading;
    ui::Button* card = menuButton(
        b, "Level" + std::to_string(mission), page,
        Place::at({0, 0}, {column * kCardStep.x, row * kCardStep.y}, kCardSize), "PLAY",
        [&manager, &loading, &animation, mission] {
            // Switched off before the level is opened and loaded, so that further clicks don't
            // reach the menu meanwhile.
            if (ui::Canvas* canvas = animation.m_Canvas.get()) canvas->setRaycasterEnabled(false);
            manager.OpenLevel(mission);
            loading.LoadLevel(mission);
        },
        theme::kPanel);
    Object* o = &card->object();
    // Relies on menuButton giving its button a "Text" child that holds the caption; the caption
    // moves to the bottom edge to leave the middle for the task.
    auto* caption = o->find("Text")->getComponent<ui::Text>();
    caption->color = theme::kAccent;
    caption->fontSize = 22;
    ui::UiBuilder::rectOf(caption->object()).pin({0.5f, 1}, {0, -22}, {190, 28});
    b.ui.text("Number", o, Place::at({0, 0}, {14, 8}, {70, 44}), std::to_string(mission),
              TextStyle::of(38, theme::kAccent, HorizontalAlign::Left, true));
    b.ui.image("Stars", o, Place::at({1, 0}, {-10, 14}, {102, 36}), Color::white(), "stars_0")
        ->preserveAspect = true;
    b.ui.text("Cleared", o, Place::at({1, 0}, {-120, 16}, {110, 32}), "CLEARED",
              TextStyle::of(20, theme::kGood, HorizontalAlign::Right, true))
        ->object()
        .setActive(false);
    b.ui.text("LevelName", o, Place::at({0, 0}, {14, 52}, {312, 28}), "",
              TextStyle::of(24, theme::kText, HorizontalAlign::Left, true));
    TextStyle task = TextStyle::of(20, kTaskText, HorizontalAlign::Left, false);
    task.vertical = VerticalAlign::Top;
    b.ui.text("TargetTask", o, Place::at({0, 0}, {14, 82}, {312, 118}), "", task);
    ui::Slider* progress =
        b.ui.slider("Slider", o, Place::at({0.5f, 1}, {0, -8}, {300, 12}), 0, 1, 0);
    progress->interactable = false;
    // Both lists are filled by position and carry no mission number, so cards must be built in
    // mission order for entries to line up.
    loading.LoadingSlder.push_back(progress);
    manager.OBLevelselection.LevelSelectionO.push_back(o);

    // Added after the card's other elements and filling the whole card, so it lies over them. It
    // starts without a handler because the hint it changes doesn't exist yet.
    Object* lock =
        &b.ui.button("Lock", o, Place::fill(), "", nullptr, {0.02f, 0.02f, 0.02f, kLockShade})
             ->object();
    // An opaque plate over the card's PLAY, below its task: a lock and what opens it.
    Object* plate = &b.ui.panel("Plate", lock, Place::at({0.5f, 1}, {0, -6}, {260, 42}),
                                {0.07f, 0.07f, 0.06f, 1})
                         ->object();
    // Neither the plate nor its icon takes the pointer, so a press on them reaches the lock button
    // behind.
    plate->getComponent<ui::Image>()->raycastTarget = false;
    b.ui.image("Icon", plate, Place::at({0, 0.5f}, {8, 0}, {32, 32}), theme::kTextDim, "lock")
        ->raycastTarget = false;
    ui::Text* hint = b.ui.text("Hint", plate, Place::at({1, 0.5f}, {-6, 0}, {206, 36}), "LOCKED",
                               TextStyle::of(20, theme::kTextDim, HorizontalAlign::Center, true));
    std::string needs = "FINISH MISSION " + std::to_string(mission - 1);
    // On the card of mission 4 a press turns "LOCKED" into "FINISH MISSION 3". The hint is held by
    // Ref and checked, as the callback may run after the text is gone.
    lock->getComponent<ui::Button>()->onClick.push_back([hint = Ref<ui::Text>(hint), needs] {
        if (ui::Text* t = hint.get()) t->text = needs;
    });
}
/// The arrows beside a map of more than one page: each shows the page after or before the
/// one in view and hides itself on the last or the first page.
void buildPageTurns(MenuBuild& b, Object* content, const std::vector<Object*>& pages) {
    if (pages.size() < 2) return;
    // Shared rather than local because the callbacks outlive this function, and both arrows must
    // see the same page number.
    auto current = std::make_shared<size_t>(0);
    std::vector<Ref<Object>> refs(pages.begin(), pages.end());
    // Also shared because `show` is made before the buttons exist: a vector captured by copy would
    // stay empty for good.
    auto turns = std::make_shared<std::vector<Ref<Object>>>();
    auto show = [refs, current, turns](size_t page) {
        for (size_t i = 0; i < refs.size(); ++i)
            if (Object* p = refs[i].get()) p->setActive(i == page);
        *current = page;
        // Hiding the back arrow on page 0 also keeps its callback from computing 0 - 1, which
        // would wrap round in an unsigned number. With three pages, page 1 shows both arrows and
        // page 2 only the back one.
        if (Object* back = (*turns)[0].get()) back->setActive(page > 0);
        if (Object* next = (*turns)[1].get()) next->setActive(page + 1 < refs.size());
    };
    Vec2 size{48, 120};
    ui::Button* back = menuButton(b, "PrevPage", content, Place::at({0, 0.5f}, {6, 0}, size), "<",
                                  [show, current] { show(*current - 1); }, theme::kPanel);
    ui::Button* next = menuButton(b, "NextPage", content, Place::at({1, 0.5f}, {-6, 0}, size), ">",
                                  [show, current] { show(*current + 1); }, theme::kPanel);
    // `show` reads the back arrow at position 0 and the next arrow at 1, so both go in, in this
    // order, before its first call.
    turns->push_back(Ref<Object>(&back->object()));
    turns->push_back(Ref<Object>(&next->object()));
    show(0);
}
}  // namespace

Object* buildLevelMapPanel(MenuBuild& b) {
    Object* panel = buildPanelFrame(b, "LevelSelection", "CHOOSE A MISSION");
    // The width is three steps less the last gap, 356 * 3 - 16 = 1052, and the height two steps of
    // 262.
    Object* map = b.ui.node("Map", contentOf(panel),
                            Place::at({0.5f, 0}, {0, 14}, {kCardStep.x * kColumns - 16, 524}));
    // The number of mission names decides how many cards there are, so the texts must be filled in
    // before this runs.
    const MissionTexts& info = b.manager.OBLevelselection.info;
    int missions = static_cast<int>(info.MissionName.size());
    std::vector<Object*> pages;
    for (int m = 1; m <= missions; ++m) {
        // Missions 1, 7, 13 and so on each open a new page, and only the first page starts active.
        // With 14 missions the third page holds two cards.
        if ((m - 1) % kCardsOnAPage == 0) {
            pages.push_back(b.ui.node("Page" + std::to_string(pages.size() + 1), map, Place::fill()));
            pages.back()->setActive(pages.size() == 1);
        }
        buildCard(b, pages.back(), m);
    }
    buildPageTurns(b, contentOf(panel), pages);
    // Added in order from "stars_0" to "stars_3", so in a list that starts empty the position
    // equals the number of stars.
    for (int stars = 0; stars <= 3; ++stars)
        b.manager.OBLevelselection.Star.push_back(b.ui.sprite("stars_" + std::to_string(stars)));
    return panel;
}

}  // namespace velkrin::content
