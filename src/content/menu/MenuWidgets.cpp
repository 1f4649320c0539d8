/*
 * Makes the shared pieces of the menu scene: buttons that bounce, balance pills, and the frames
 * for panels and windows. The frames put their buttons together with `menuButton` and offer a
 * "Content" node that `contentOf` finds again, so panel builders needn't know which frame they
 * got. Both frames are filled while active and switched off as the last step.
 */
#include "content/menu/MenuBuild.h"

#include "content/ui/Theme.h"
#include "menu/MM_Animation.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace velkrin::content {

namespace {
constexpr float kPressDip = 0.1f;       // how far a pressed button shrinks
constexpr float kPressSeconds = 0.25f;  // the length of its bounce

/// A pressed menu button bounces (every button's click sound is the UI's own).
void pressFeedback(Engine& engine, ui::Button& button) {
    // Without the tween service or a rect the press simply has no bounce; the button's other click
    // handlers still run.
    auto* tweens = engine.service<TweenService>();
    auto* rect = button.object().getComponent<ui::RectTransform>();
    if (!tweens || !rect) return;
    TweenSpec bounce;
    bounce.duration = kPressSeconds;
    bounce.ease = Ease::Punch;
    // Real time keeps the bounce independent of the game's time scale.
    bounce.realTime = true;
    // The `Ref` is checked on each step because the button may be destroyed before the tween ends.
    // At v = 1 the scale is 0.9, and at v = 0 it is back to 1.
    bounce.onStep = [r = Ref<ui::RectTransform>(rect)](float v) {
        if (auto* rt = r.get()) rt->animationScale = 1.0f - kPressDip * v;
    };
    tweens->start(button.object(), std::move(bounce));
}
}  // namespace

ui::Button* menuButton(MenuBuild& b, const std::string& name, Object* parent, const Place& place,
                       const std::string& caption, std::function<void()> onClick,
                       const Color& color, const std::string& icon) {
    ui::Button* button = b.ui.button(name, parent, place, caption, nullptr, color, icon);
    Engine& engine = b.ui.engine();
    // The bounce is added first, so it starts before `onClick` gets a chance to hide the button's
    // panel.
    button->onClick.push_back([&engine, button] { pressFeedback(engine, *button); });
    // An empty `onClick` is skipped, since calling an empty `std::function` throws. Callers may
    // pass null and append a handler that needs the finished button, as the quest claim does.
    if (onClick) button->onClick.push_back(std::move(onClick));
    return button;
}

// Everything is sized from the pill. At 170 by 56 the icon is 44 square, the number's box is 98 by
// 46 and its text size is about 29. The width has to stay well above height + 16 or no room is
// left for the number.
Balance buildBalance(MenuBuild& b, Object* parent, const std::string& name, const Place& place,
                     const std::string& icon) {
    Object* pill = &b.ui.panel(name, parent, place, {0, 0, 0, 0.55f})->object();
    float h = place.size.y;
    Object* image = &b.ui.image("Icon", pill, Place::at({0, 0.5f}, {8, 0}, {h - 12, h - 12}),
                                theme::kText, icon)
                         ->object();
    b.ui.animate(image, ui::PanelMotion::Pop, ui::PanelMotion::Pop, 0.15f);
    ui::Text* value =
        b.ui.text("Value", pill, Place::at({1, 0.5f}, {-14, 0}, {place.size.x - h - 16, h - 10}),
                  "0", TextStyle::of(h * 0.52f, theme::kText, HorizontalAlign::Right, true));
    return {image, value};
}

// A panel keeps "Content" directly under its root, a window keeps it inside "Box". The result is
// null if the frame has neither, so the child names used below must not change.
Object* contentOf(Object* frame) {
    Object* content = frame->find("Content");
    return content ? content : frame->find("Box/Content");
}

Object* buildPanelFrame(MenuBuild& b, const std::string& name, const std::string& title) {
    Object* panel =
        &b.ui.panel(name, b.canvas, Place::fill(24), {0.06f, 0.07f, 0.06f, 0.93f})->object();
    b.ui.animate(panel, ui::PanelMotion::SlideRight, ui::PanelMotion::SlideRight);
    b.ui.text("Title", panel, Place::at({0.5f, 0}, {0, 18}, {800, 56}), title,
              TextStyle::of(40, theme::kAccent, HorizontalAlign::Center, true));
    // The click handler outlives this call, so it captures the behaviour itself and not `b`, which
    // belongs to the caller.
    MM_Animation& animation = b.animation;
    ui::Button* back = menuButton(
        b, "Back", panel, Place::at({0, 0}, {18, 16}, {150, 60}), "BACK",
        [&animation] { animation.BackKey(); }, theme::kButton, "arrow");
    UiFactory::turnIcon(*back);  // the arrow points back
    b.ui.node("Content", panel, Place::at({0.5f, 0}, {0, 96}, {1180, 560}));
    panel->setActive(false);
    return panel;
}

Object* buildWindowFrame(MenuBuild& b, const std::string& name, const std::string& title,
                         Vec2 size) {
    // The shade is the window's root and the box its child, so showing or hiding the shade takes
    // the whole window with it. That is also why the close button passes `shade` and not `box`.
    Object* shade = &b.ui.image(name, b.canvas, Place::fill(), theme::kShade)->object();
    b.ui.animate(shade, ui::PanelMotion::Fade, ui::PanelMotion::Fade, 0.2f);
    Object* box =
        &b.ui.panel("Box", shade, Place::centre(size), {0.11f, 0.13f, 0.11f, 1})->object();
    b.ui.animate(box, ui::PanelMotion::Pop, ui::PanelMotion::Pop, 0.25f);
    b.ui.text("Title", box, Place::at({0.5f, 0}, {0, 20}, {size.x - 140, 50}), title,
              TextStyle::of(34, theme::kAccent, HorizontalAlign::Center, true));
    MM_Animation& animation = b.animation;
    menuButton(
        b, "Close", box, Place::at({1, 0}, {-12, 12}, {56, 56}), "X",
        [&animation, shade] { animation.HideWindow(shade); }, theme::kButton);
    // The content starts 84 down, below the title, and is 100 shorter than the box, which leaves
    // 16 free at the bottom.
    b.ui.node("Content", box, Place::at({0.5f, 0}, {0, 84}, {size.x - 40, size.y - 100}));
    shade->setActive(false);
    return shade;
}

}  // namespace velkrin::content
