/*
 * Builds the score panel as five stacked rows and stores each row's number text in the manager's
 * `OBScore`. The texts hold placeholders here; the real figures are written through those stored
 * pointers.
 */
#include "content/menu/MenuPanels.h"

#include "content/ui/Theme.h"
#include "menu/MM_manager.h"
#include "platform/ui/Text.h"

namespace velkrin::content {

namespace {
/// One line of the record: an icon, what it counts and the number, "Value".
ui::Text* scoreRow(MenuBuild& b, Object* parent, const char* name, const char* label,
                   const char* icon, int row) {
    // Rows are 98 apart: row 4 starts at 16 + 4 * 98 = 408 and ends at 492, inside the frame's
    // content height of 560. A sixth row would end at 590 and overflow it.
    constexpr float kHeight = 84, kGap = 14, kWidth = 820;
    Object* line = &b.ui.panel(name, parent,
                               Place::at({0.5f, 0}, {0, 16 + row * (kHeight + kGap)},
                                         {kWidth, kHeight}),
                               theme::kPanelLight)
                        ->object();
    b.ui.image("Icon", line, Place::at({0, 0.5f}, {22, 0}, {52, 52}), theme::kAccent, icon);
    b.ui.text("Label", line, Place::at({0, 0.5f}, {96, 0}, {420, 50}), label,
              TextStyle::of(30, theme::kTextDim, HorizontalAlign::Left, true));
    return b.ui.text("Value", line, Place::at({1, 0.5f}, {-28, 0}, {300, 56}), "0",
                     TextStyle::of(40, theme::kText, HorizontalAlign::Right, true));
}
}  // namespace

Object* buildScorePanel(MenuBuild& b) {
    Object* panel = buildPanelFrame(b, "Score", "SCORE");
    Object* content = contentOf(panel);
    // This must stay a reference, because a copy would leave the manager's own fields unset.
    MM_manager::Score& score = b.manager.OBScore;
    score.TxtKill = scoreRow(b, content, "Kills", "ZOMBIES KILLED", "crosshair", 0);
    score.TxtHeadshot = scoreRow(b, content, "Headshots", "HEAD SHOTS", "star", 1);
    score.TxtMedal = scoreRow(b, content, "Medals", "MEDALS", "medal", 2);
    score.TxtCash = scoreRow(b, content, "Cash", "CASH", "cash", 3);
    score.TxtTotalTime = scoreRow(b, content, "TimePlayed", "TIME PLAYED", "ring", 4);
    // The row's default "0" is replaced so that the time reads as a clock from the start.
    score.TxtTotalTime->text = "00:00";
    return panel;
}

}  // namespace velkrin::content
