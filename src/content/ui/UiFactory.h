#pragma once
#include <functional>
#include <string>

#include "platform/math/Math.h"
#include "platform/text/FontCache.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiBuilder.h"

namespace velkrin {
class Engine;
class Object;
namespace ui {
class Button;
class Image;
class RectTransform;
class ScrollView;
class Slider;
class Toggle;
class SpriteAtlas;
class Text;
}  // namespace ui
}  // namespace velkrin

namespace velkrin::content {

/// Where an element sits in its parent, in reference pixels (1280 x 720, y down).
struct Place {
    Vec2 anchor{0.5f, 0.5f};  // point of the parent (0,0 top-left) and of the element
    Vec2 position{0, 0};
    Vec2 size{100, 100};
    static Place at(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, position, size}; }
    static Place centre(Vec2 size, Vec2 position = {0, 0}) { return {{0.5f, 0.5f}, position, size}; }
    /// Stretched over the parent, inset by a margin on every side.
    static Place fill(float margin = 0) { return {{-1, -1}, {margin, margin}, {0, 0}}; }
    bool stretched() const { return anchor.x < 0; }
};

/// How a built text looks: size, colour, alignment.
struct TextStyle {
    float size = 24;
    Color color{0.93f, 0.91f, 0.85f, 1};
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    FontStyle style = FontStyle::Regular;
    bool shadow = true;
    /// A dark ring round every glyph, for a text straight over the 3D view.
    bool outline = false;

    static TextStyle of(float size, const Color& color = {0.93f, 0.91f, 0.85f, 1},
                        HorizontalAlign align = HorizontalAlign::Center, bool bold = false) {
        TextStyle s;
        s.size = size;
        s.color = color;
        s.align = align;
        s.style = bold ? FontStyle::Bold : FontStyle::Regular;
        return s;
    }
    TextStyle outlined() const {
        TextStyle s = *this;
        s.outline = true;
        return s;
    }
};

/// Builds UI elements for the scene builders on top of the UI's own builder: one call per
/// element, placed in its parent, named as the game's behaviours look them up.
class UiFactory {
public:
    explicit UiFactory(Engine& engine);

    /// A screen-space canvas: the root of a UI.
    Object* canvas(const std::string& name, int sortingOrder = 0);
    /// An empty element: a container for others.
    Object* node(const std::string& name, Object* parent, const Place& place);
    ui::Image* image(const std::string& name, Object* parent, const Place& place,
                     const Color& color, const std::string& sprite = "white");
    /// A rounded dark panel.
    ui::Image* panel(const std::string& name, Object* parent, const Place& place,
                     const Color& color);
    ui::Text* text(const std::string& name, Object* parent, const Place& place,
                   const std::string& text, const TextStyle& style = {});
    /// A rounded button with a caption (empty: none) and an optional icon on its left.
    ui::Button* button(const std::string& name, Object* parent, const Place& place,
                       const std::string& caption, std::function<void()> onClick,
                       const Color& color, const std::string& icon = "");
    /// Fills a button with a colour and gives its caption the colour that reads on it.
    static void paint(ui::Button& button, const Color& fill);
    /// Turns a button's icon half round about its centre (an arrow that points back).
    static void turnIcon(ui::Button& button);
    /// A horizontal slider with a track, a fill and a round handle.
    ui::Slider* slider(const std::string& name, Object* parent, const Place& place, float min,
                       float max, float value, bool wholeNumbers = false);
    /// A clipped list frame whose child "Content", `contentHeight` tall, scrolls in it.
    ui::ScrollView* scrollView(const std::string& name, Object* parent, const Place& place,
                               float contentHeight, const Color& color);
    /// A switch with its label on the right; children "Box", "Background" (the off look),
    /// "Checkmark" and "Label".
    ui::Toggle* toggle(const std::string& name, Object* parent, const Place& place,
                       const std::string& label, bool on);
    /// Sets the entrance and exit the UI animation service plays for a panel.
    void animate(Object* panel, ui::PanelMotion in, ui::PanelMotion out, float duration = 0.35f);

    /// A sprite of the UI's atlas by name.
    ui::Sprite sprite(const std::string& name) const;

    Engine& engine() const { return engine_; }

private:
    static void place(Object& o, const Place& place);
    static Vec2 sizeOf(const Place& place) { return place.stretched() ? Vec2(0) : place.size; }
    Engine& engine_;
    ui::UiBuilder build_;
};

}  // namespace velkrin::content
