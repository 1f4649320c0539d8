/*
 * Builds the daily reward panel and wires its widgets into a DailyReward component, which holds
 * the state and answers the buttons. The component sits on a holder above the shade, and
 * everything visible hangs under the shade, so showing or hiding that one object opens or closes
 * the panel. The test scene creates the time manager first, then the panel, and opens it at once.
 */
#include "content/rewards/DailyRewardView.h"

#include "content/ui/Theme.h"
#include "content/ui/UiFactory.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/DailyReward.h"
#include "rewards/mTimeManager.h"

namespace velkrin::content {
namespace {

constexpr Vec2 kPanelSize{560, 460};
constexpr Vec2 kRingSize{150, 150};
constexpr Color kNotice{0.96f, 0.5f, 0.42f, 1};  // a warning that reads on the dark panel

/// The ring that empties as the waiting period runs out, with the cash sign inside.
ui::Image* progressRing(UiFactory& ui, Object* panel) {
    Object* ring = ui.node("Ring", panel, Place::at({0.5f, 0}, {0, 78}, kRingSize));
    ui.image("Track", ring, Place::fill(), theme::kPanelLight, "ring");
    ui::Image* fill = ui.image("Progress", ring, Place::fill(), theme::kAccent, "ring");
    // Same sprite and rectangle as the track, so the track shows wherever the radial fill leaves a
    // gap; at 0 none of the fill shows.
    fill->type = ui::ImageType::Filled;
    fill->fillMethod = ui::FillMethod::Radial;
    fill->fillAmount = 0;
    ui.image("Cash", ring, Place::centre({64, 64}), theme::kGood, "cash");
    return fill;
}

}  // namespace

DailyReward& buildDailyRewardPanel(Engine& engine, Object* parent) {
    UiFactory ui(engine);
    Object* holder = ui.node("DailyReward", parent, Place::fill());
    auto* reward = holder->addComponent<DailyReward>();

    Object* shade = &ui.image("dailybouns", holder, Place::fill(), theme::kShade)->object();
    Object* panel = &ui.panel("Panel", shade, Place::centre(kPanelSize), theme::kPanel)->object();
    // The rows are placed by hand, offset plus height: the title ends at 22 + 44 = 66, the ring
    // runs from 78 to 228, the reward line from 240 to 280. A taller row means moving those after
    // it.
    ui.text("Title", panel, Place::at({0.5f, 0}, {0, 22}, {480, 44}), "DAILY REWARD",
            TextStyle::of(34, theme::kAccent, HorizontalAlign::Center, true));
    reward->_progress = progressRing(ui, panel);
    reward->rewardLabel = ui.text("Reward", panel, Place::at({0.5f, 0}, {0, 240}, {480, 40}), "",
                                  TextStyle::of(30, theme::kText, HorizontalAlign::Center, true));
    reward->countdownLabel = ui.text("Countdown", panel, Place::at({0.5f, 0}, {0, 282}, {480, 30}),
                                     "", TextStyle::of(22, theme::kTextDim));
    ui::Text* status = ui.text("Status", panel, Place::at({0.5f, 0}, {0, 314}, {520, 28}), "",
                               TextStyle::of(20, kNotice));
    status->object().setActive(false);
    reward->statusLabel = status;

    ui::Button* claim = ui.button("ClaimButton", panel, Place::at({0.5f, 1}, {0, -26}, {300, 64}),
                                  "CLAIM REWARD", nullptr, theme::kAccent);
    // Both handlers capture this by value because they outlive the function, and test it on each
    // click, so an empty reference makes the click do nothing.
    Ref<DailyReward> ref(reward);
    claim->onClick.push_back([ref] {
        if (ref) ref->rewardClicked();
    });
    reward->timerButton = claim;
    // The time label is the claim button's own caption, found by the child name "Text"; writing to
    // it replaces "CLAIM REWARD". The name must match what the button factory gives its label.
    reward->timeLabel = claim->object().find("Text")->getComponent<ui::Text>();
    ui.button("Close", panel, Place::at({1, 0}, {-14, 14}, {48, 48}), "X",
              [ref] {
                  if (ref) ref->closerewardWindow();
              },
              theme::kButton);
    reward->dailybouns = shade;
    shade->setActive(false);
    return *reward;
}

mTimeManager& addTimeManager(Engine& engine) {
    return *engine.createObject("mTimeManager")->addComponent<mTimeManager>();
}

void buildDailyRewardScene(SceneBuild& build) {
    Engine& engine = build.engine();
    UiFactory ui(engine);
    addTimeManager(engine);
    Object* canvas = ui.canvas("Canvas");
    ui.image("Backdrop", canvas, Place::fill(), ui::palette::kBackdrop);
    DailyReward& reward = buildDailyRewardPanel(engine, canvas);
    // The panel is built hidden, so it has to be activated after the build returns.
    reward.dailybouns->setActive(true);
}

}  // namespace velkrin::content
