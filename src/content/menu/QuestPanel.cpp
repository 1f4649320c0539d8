#include "content/data/QuestData.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/ReadyGlow.h"
#include "content/ui/Theme.h"
#include "menu/MM_Animation.h"
#include "menu/MM_manager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollKeys.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/Quest.h"
#include "rewards/QuestProgress.h"

namespace velkrin::content {

namespace {
constexpr float kListWidth = 1180;
constexpr float kListHeight = 548;
constexpr float kRowWidth = kListWidth - 24;
constexpr float kRowHeight = 76;
constexpr float kRowStep = kRowHeight + 8;
constexpr float kLargestHeld = 1e7f;  // the claim button's number holders go this high
constexpr Color kDone{0.55f, 0.8f, 0.45f, 1};

/// A hidden slider that only keeps a number for the claim button.
void numberHolder(MenuBuild& b, Object* claim, const char* name) {
    ui::Slider* holder = b.ui.slider(name, claim, Place::at({0, 0}, {0, 0}, {10, 10}),
                                     -kLargestHeld, kLargestHeld, 0, true);
    holder->interactable = false;
    holder->object().setActive(false);
}

/// The claim button of a row, with the quest's number and reward in its hidden holders; a
/// press pays once and redraws the list.
void buildClaim(MenuBuild& b, Object* row) {
    MM_manager& manager = b.manager;
    ui::Button* claim = menuButton(b, "Claim", row, Place::at({0, 0.5f}, {604, 0}, {272, 50}),
                                   "CLAIM", nullptr, theme::kAccent, "medal");
    Object* button = &claim->object();
    claim->onClick.push_back([&manager, button] { manager.QuestTaskComplete(button); });
    numberHolder(b, button, "No");
    numberHolder(b, button, "Price");
    // A rim round the button that breathes; behind its caption and icon.
    ui::Image* glow = b.ui.image("Glow", button, Place::centre({292, 66}), theme::kText, "frame");
    glow->type = ui::ImageType::Sliced;
    glow->preserveAspect = false;
    glow->raycastTarget = false;
    glow->object().transform().setSiblingIndex(0);
    glow->object().addComponent<ReadyGlow>();
}

void buildRow(MenuBuild& b, Object* list, int k) {
    Object* row =
        &b.ui.panel(Quest::rowName(k), list,
                    Place::at({0.5f, 0}, {0, 6 + (k - 1) * kRowStep}, {kRowWidth, kRowHeight}),
                    theme::kPanelLight)
             ->object();
    b.ui.text("Task", row, Place::at({0, 0.5f}, {24, 0}, {560, kRowHeight - 8}), "",
              TextStyle::of(27, theme::kText, HorizontalAlign::Left, true));
    ui::Slider* bar = b.ui.slider("slider_percentage", row,
                                  Place::at({0, 0.5f}, {604, 0}, {272, 32}), 0, 100, 0, true);
    bar->interactable = false;
    // A progress bar, not a control: a dark track and no handle.
    bar->object().find("Background")->getComponent<ui::Image>()->color = {0, 0, 0, 0.5f};
    bar->object().find("Handle Slide Area")->setActive(false);
    b.ui.text("Txt_percent", row, Place::at({0, 0.5f}, {888, 0}, {96, 40}), "0%",
              TextStyle::of(24, theme::kTextDim, HorizontalAlign::Right, true));
    ui::Text* reward = b.ui.text("Text_medal", row, Place::at({1, 0.5f}, {-20, 0}, {72, 44}), "+0",
                                 TextStyle::of(28, theme::kAccent, HorizontalAlign::Right, true));
    b.ui.image("Icon", &reward->object(), Place::at({0, 0.5f}, {-34, 0}, {38, 38}), theme::kAccent,
               "medal");
    buildClaim(b, row);
    Object* done = &b.ui.text("Completed", row, Place::at({0, 0.5f}, {604, 0}, {272, 44}),
                              "COMPLETED", TextStyle::of(26, kDone, HorizontalAlign::Left, true))
                        ->object();
    done->setActive(false);
    Object* mark =
        &b.ui.image("GOOD", row, Place::at({1, 0.5f}, {-48, 0}, {52, 52}), kDone, "check")
             ->object();
    mark->setActive(false);
}

/// The scrolling list: its content carries the quest list and one row per quest.
Quest& buildQuestList(MenuBuild& b, Object* content) {
    ui::ScrollView* scroll = b.ui.scrollView(
        "QuestList", content, Place::at({0.5f, 0}, {0, 0}, {kListWidth, kListHeight}),
        kQuestCount * kRowStep + 12, {0, 0, 0, 0.35f});
    scroll->object().addComponent<ui::ScrollKeys>();
    Object* rows = &scroll->content->object();
    auto* quest = rows->addComponent<Quest>();
    const QuestTable& table = questTable();
    quest->Target = table.Target;
    quest->medal = table.medal;
    for (int k = 1; k <= kQuestCount; ++k) buildRow(b, rows, k);
    return *quest;
}
}  // namespace

Object* buildQuestPanel(MenuBuild& b) {
    Object* panel = buildPanelFrame(b, "Quest", "QUESTS");
    MM_manager& manager = b.manager;
    MM_manager::Quest& record = manager.OBQuest;
    Balance cash = buildBalance(b, panel, "Cash", Place::at({1, 0}, {-210, 18}, {170, 56}), "cash");
    Balance medal =
        buildBalance(b, panel, "Medal", Place::at({1, 0}, {-24, 18}, {170, 56}), "medal");
    record.TxtCash = cash.value;
    record.TxtMedal = medal.value;
    b.animation.QuestMedal = medal.icon;

    Quest& list = buildQuestList(b, contentOf(panel));
    record.QuestList = &list;
    list.TextTotalQuest = manager.TextTotalQuest;  // the quest button's badge
    // Opening the panel draws the rows from the progress the list's start stored.
    if (Object* opener = b.canvas->find("MainMenu/Buttons/Quests"))
        opener->getComponent<ui::Button>()->onClick.push_back([&list] { list.resetQuest(); });
    return panel;
}

}  // namespace velkrin::content
