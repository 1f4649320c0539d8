#pragma once
#include <string>

#include "platform/math/Math.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Image.h"

namespace velkrin {
class Engine;
class Object;
}  // namespace velkrin

namespace velkrin::ui {

class Button;
class Canvas;
class RectTransform;
class ScrollView;
class Slider;
class SpriteAtlas;
class Text;
class Toggle;

/// The game's UI look: a dark military-survival palette.
namespace palette {
inline constexpr Color kBackdrop{0.06f, 0.07f, 0.06f, 1};
inline constexpr Color kPanel{0.11f, 0.13f, 0.11f, 0.94f};
inline constexpr Color kPanelRaised{0.17f, 0.2f, 0.16f, 1};
inline constexpr Color kFrame{0.35f, 0.4f, 0.3f, 1};
inline constexpr Color kAccent{0.85f, 0.64f, 0.18f, 1};  // amber: main actions
inline constexpr Color kOlive{0.36f, 0.44f, 0.24f, 1};   // second actions
inline constexpr Color kDanger{0.72f, 0.16f, 0.12f, 1};
inline constexpr Color kHealth{0.78f, 0.2f, 0.16f, 1};
inline constexpr Color kArmor{0.36f, 0.6f, 0.85f, 1};
inline constexpr Color kText{0.92f, 0.93f, 0.88f, 1};
inline constexpr Color kTextDim{0.62f, 0.66f, 0.58f, 1};
inline constexpr Color kTextDark{0.08f, 0.08f, 0.06f, 1};
}  // namespace palette

/// Builds UI elements for scene builders: each call makes an object with a RectTransform
/// under `parent`, pinned at its centre with the given size (change the RectTransform to
/// place it), with the components and children a widget needs, named as the scenes expect.
class UiBuilder {
public:
    /// The caption colour that reads on a fill: dark on light fills, light on dark ones.
    static Color captionColourFor(const Color& fill) {
        return fill.r + fill.g + fill.b > 1.5f ? palette::kTextDark : palette::kText;
    }
    UiBuilder(Engine& engine, const SpriteAtlas& sprites) : engine_(engine), sprites_(sprites) {}

    Canvas* canvas(const std::string& name, int sortingOrder = 0);
    /// A bare element with only a RectTransform.
    Object* element(const std::string& name, Object* parent, Vec2 size = {100, 100});
    /// A plain colour, or a sprite of the atlas by name.
    Image* image(const std::string& name, Object* parent, Vec2 size, const Color& color,
                 const std::string& sprite = {});
    /// A rounded, nine-sliced background.
    Image* panel(const std::string& name, Object* parent, Vec2 size,
                 const Color& color = palette::kPanel);
    Text* text(const std::string& name, Object* parent, Vec2 size, const std::string& content,
               float fontSize = 24, HorizontalAlign align = HorizontalAlign::Left);
    /// A rounded button with a centred caption in a child "Text".
    Button* button(const std::string& name, Object* parent, Vec2 size, const std::string& label,
                   const Color& color = palette::kAccent);
    /// A bar with children "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
    Slider* slider(const std::string& name, Object* parent, Vec2 size, float min, float max,
                   float value);
    /// A switch with children "Box" (its frame), "Background" (the off look, which screens
    /// hide while it is on), "Checkmark" (shown while on) and "Label".
    Toggle* toggle(const std::string& name, Object* parent, Vec2 size, const std::string& label,
                   bool on);

    /// A clipped frame with a child "Content" of the given height that scrolls in it;
    /// rows go under the content, placed from its top.
    ScrollView* scrollView(const std::string& name, Object* parent, Vec2 size, float contentHeight,
                           const Color& color = palette::kPanelRaised);

    static RectTransform& rectOf(Object& object);

private:
    Engine& engine_;
    const SpriteAtlas& sprites_;
};

}  // namespace velkrin::ui
