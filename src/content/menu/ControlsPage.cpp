/*
 * Lays out the key-binding page from one table of actions. buildControlsPage puts an MM_Controls
 * on the canvas, then buildRow makes a cell per table entry and files its action and key text in
 * that component's rows. A press on a cell asks the component to listen for a new key for that
 * action. The component must exist before the first row, since the button callbacks hold a
 * reference to it.
 */
#include <string>

#include "content/menu/SettingsPages.h"
#include "content/ui/Theme.h"
#include "menu/MM_Animation.h"
#include "menu/MM_Controls.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace velkrin::content {

namespace {
/// Every action in the order a player looks for it, with the pad's button for it.
struct ActionRow {
    const char* action;
    const char* pad;
};
constexpr ActionRow kActions[] = {
    {"Forward", "L stick"},     {"Back", "L stick"},        {"Left", "L stick"},
    {"Right", "L stick"},       {"Jump", "A"},              {"Crouch", "B"},
    {"Prone", "-"},             {"Sprint", "L3"},           {"Lean Left", "-"},
    {"Lean Right", "-"},        {"Fire", "RT"},             {"Zoom", "LT"},
    {"Reload", "X"},            {"Fire Mode", "-"},         {"Melee", "R3"},
    {"Throw Grenade", "LB"},    {"Use", "RB"},              {"Device Back", "Start"},
    {"First Aid", "-"},         {"Buy Ammo", "-"},          {"Armor", "-"},
    {"Select Weapon 1", "Y"},   {"Select Weapon 2", "Y"},   {"Select Weapon 3", "Y"},
    {"Select Weapon 4", "Y"},   {"Select Weapon 5", "Y"},   {"Select Weapon 6", "Y"},
    {"Select Weapon 7", "Y"},   {"Select Weapon 8", "Y"},   {"Select Weapon 9", "Y"},
};
// The 30 actions fill three columns of ten. Three cells of 356 with two gaps of 16 make the list's
// width of 1100, and ten rows of 41 its height of 410, so adding an action means resizing the
// list.
constexpr int kRowsPerColumn = 10;
constexpr float kCellWidth = 356, kCellHeight = 40, kCellGap = 16;

/// A row: the action's name, its keys ("Keys") and its pad button. The back key's row only
/// shows: Escape always cancels a rebinding, so it stays where players look for it.
void buildRow(MenuBuild& b, Object* list, MM_Controls& controls, int index) {
    const ActionRow& row = kActions[index];
    const int column = index / kRowsPerColumn, line = index % kRowsPerColumn;
    Place place = Place::at({0, 0},
                            {column * (kCellWidth + kCellGap), line * (kCellHeight + 1)},
                            {kCellWidth, kCellHeight});
    const std::string action = row.action;
    // The action is captured by value because the local string is gone once this function returns.
    ui::Button* cell = menuButton(
        b, action, list, place, "", [&controls, action] { controls.Listen(action); },
        theme::kPanelLight);
    cell->interactable = action != "Device Back";
    Object* o = &cell->object();
    b.ui.text("Action", o, Place::at({0, 0.5f}, {10, 0}, {150, 34}),
              action == "Device Back" ? "Back / Pause" : action,
              TextStyle::of(20, theme::kTextDim, HorizontalAlign::Left));
    ui::Text* keys = b.ui.text("Keys", o, Place::at({0, 0.5f}, {162, 0}, {122, 34}), "",
                               TextStyle::of(20, theme::kText, HorizontalAlign::Left, true));
    b.ui.text("Pad", o, Place::at({1, 0.5f}, {-8, 0}, {62, 34}), row.pad,
              TextStyle::of(20, theme::kAccent, HorizontalAlign::Right));
    controls.rows.push_back({action, keys});
}
}  // namespace

void buildControlsPage(MenuBuild& b, Object* page) {
    // The callbacks below keep this bare pointer, so the component must live as long as the page's
    // buttons and the back key hook.
    auto* controls = b.canvas->addComponent<MM_Controls>();
    Object* list = b.ui.node("List", page, Place::at({0, 0}, {0, 0}, {1100, 410}));
    for (int i = 0; i < int(std::size(kActions)); ++i) buildRow(b, list, *controls, i);
    controls->prompt =
        b.ui.text("Prompt", page, Place::at({0, 1}, {0, -6}, {760, 44}), "",
                  TextStyle::of(20, theme::kText, HorizontalAlign::Left));
    menuButton(
        b, "ResetKeys", page, Place::at({1, 1}, {0, 0}, {300, 52}), "RESET TO DEFAULTS",
        [controls] { controls->ResetToDefaults(); }, theme::kButton);
    // Assigned rather than appended, so a later assignment to this hook would replace the page's
    // handler.
    b.animation.backKeyTaken = [controls] { return controls->takeBackKey(); };
}

}  // namespace velkrin::content
