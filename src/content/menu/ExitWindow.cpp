/*
 * Builds the quit confirmation, where YES ends the game through the manager and NO hides the
 * window again through the menu animation.
 */
#include "content/menu/MenuPanels.h"

#include "content/ui/Theme.h"
#include "menu/MM_Animation.h"
#include "menu/MM_manager.h"
#include "platform/ui/Text.h"

namespace velkrin::content {

Object* buildExitWindow(MenuBuild& b) {
    // The name is also a lookup key: the main menu's EXIT button finds this window under the
    // canvas as "Exit_window".
    Object* window = buildWindowFrame(b, "Exit_window", "LEAVE THE GAME?", {620, 320});
    Object* content = contentOf(window);
    b.ui.text("Question", content, Place::at({0.5f, 0}, {0, 4}, {560, 70}),
              "Your progress is saved. Come back soon - the town needs you.",
              TextStyle::of(22, theme::kText, HorizontalAlign::Center, false));
    MM_manager& manager = b.manager;
    MM_Animation& animation = b.animation;
    menuButton(
        b, "Yes", content, Place::at({0.5f, 1}, {-130, -16}, {220, 64}), "YES",
        [&manager] { manager.exitGame(); }, theme::kDanger);
    menuButton(
        b, "No", content, Place::at({0.5f, 1}, {130, -16}, {220, 64}), "NO",
        [&animation, window] { animation.HideWindow(window); }, theme::kButton);
    // Gives the menu animation its own handle to the window, besides the pointer returned to the
    // caller.
    b.animation.Exit_window = window;
    return window;
}

}  // namespace velkrin::content
