#pragma once
#include <functional>
#include <string>

#include "content/ui/UiFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace velkrin {
class Loading;
class MM_Animation;
class MM_manager;
class Object;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace velkrin

namespace velkrin::content {

/// What every builder of the menu scene works with: the UI factory, the menu canvas and the
/// two menu behaviours on it.
struct MenuBuild {
    UiFactory& ui;
    Object* canvas;
    MM_manager& manager;
    MM_Animation& animation;
    Loading& loading;
};

/// A menu button: presses with a click sound and a small bounce, then runs `onClick`.
ui::Button* menuButton(MenuBuild& b, const std::string& name, Object* parent, const Place& place,
                       const std::string& caption, std::function<void()> onClick,
                       const Color& color, const std::string& icon = "");

/// A balance shown on a dark pill: its icon (which can pop while the number counts) and
/// the number, "Value".
struct Balance {
    Object* icon;
    ui::Text* value;
};
Balance buildBalance(MenuBuild& b, Object* parent, const std::string& name, const Place& place,
                     const std::string& icon);

/// A full-screen panel of the menu: its title across the top and a back button on the left,
/// which acts as the back key does. Built hidden; the menu slides it in. Its "Content" child
/// is where the panel's own elements go.
Object* buildPanelFrame(MenuBuild& b, const std::string& name, const std::string& title);
/// A window popped over the menu (the exit question, the daily reward, the wheel): a dark
/// shade, a box with the title and a close button. Built hidden.
Object* buildWindowFrame(MenuBuild& b, const std::string& name, const std::string& title,
                         Vec2 size);
/// The "Content" child of a panel or window frame.
Object* contentOf(Object* frame);

}  // namespace velkrin::content
