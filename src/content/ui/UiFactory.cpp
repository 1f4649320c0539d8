/*
 * Creates UI elements in two steps: the wrapped builder makes the element with a size, then
 * `place` pins or stretches its rectangle as the `Place` asks. Settings the builder call does not
 * take, such as text colour or click handlers, are written onto the finished component. The static
 * `paint` and `turnIcon` work on buttons that already exist and rely on the child names and
 * caption colours that `button` leaves behind.
 */
#include "content/ui/UiFactory.h"

#include <algorithm>

#include "content/ui/Theme.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiService.h"

namespace velkrin::content {

namespace {
// The UI service must be registered before a factory is constructed, as its pointer is used
// unchecked.
const ui::SpriteAtlas& atlasOf(Engine& engine) {
    return engine.service<ui::UiService>()->sprites();
}
}  // namespace

UiFactory::UiFactory(Engine& engine) : engine_(engine), build_(engine, atlasOf(engine)) {}

// A negative `anchor.x` selects stretching, where `position` serves as the margin and `size` is
// ignored: `fill(8)` insets all four sides by 8.
void UiFactory::place(Object& o, const Place& p) {
    ui::RectTransform& rect = ui::UiBuilder::rectOf(o);
    if (p.stretched())
        rect.stretch(p.position.x, p.position.y, p.position.x, p.position.y);
    else
        rect.pin(p.anchor, p.position, p.size);
}

Object* UiFactory::canvas(const std::string& name, int sortingOrder) {
    return &build_.canvas(name, sortingOrder)->object();
}

Object* UiFactory::node(const std::string& name, Object* parent, const Place& p) {
    Object* o = build_.element(name, parent, sizeOf(p));
    place(*o, p);
    return o;
}

ui::Image* UiFactory::image(const std::string& name, Object* parent, const Place& p,
                            const Color& color, const std::string& sprite) {
    // The default name "white" is handed to the builder as an empty name; other names pass
    // unchanged.
    ui::Image* img = build_.image(name, parent, sizeOf(p), color, sprite == "white" ? "" : sprite);
    place(img->object(), p);
    return img;
}

ui::Image* UiFactory::panel(const std::string& name, Object* parent, const Place& p,
                            const Color& color) {
    ui::Image* img = build_.panel(name, parent, sizeOf(p), color);
    place(img->object(), p);
    return img;
}

ui::Text* UiFactory::text(const std::string& name, Object* parent, const Place& p,
                          const std::string& value, const TextStyle& style) {
    ui::Text* t = build_.text(name, parent, sizeOf(p), value, style.size, style.align);
    t->color = style.color;
    t->verticalAlign = style.vertical;
    t->style = style.style;
    t->shadow = style.shadow;
    t->outline = style.outline;
    place(t->object(), p);
    return t;
}

ui::Button* UiFactory::button(const std::string& name, Object* parent, const Place& p,
                              const std::string& caption, std::function<void()> onClick,
                              const Color& color, const std::string& icon) {
    ui::Button* b = build_.button(name, parent, sizeOf(p), caption, color);
    Object* o = &b->object();
    place(*o, p);
    // An empty function is left out, since calling one would throw.
    if (onClick) b->onClick.push_back(std::move(onClick));
    // A stretched place carries no height, so 48 stands in for it. The caption is then 22.08 high,
    // while a 64 high button would give 29.44 and is capped at 28.
    float h = p.stretched() ? 48 : p.size.y;
    auto* label = o->find("Text")->getComponent<ui::Text>();
    label->fontSize = std::min(28.0f, h * 0.46f);
    if (icon.empty()) return b;
    // Alone, the icon fills the button; beside a caption it sits on the left.
    Place iconPlace = caption.empty()
                          ? Place::fill(h * 0.14f)
                          : Place::at({0, 0.5f}, {h * 0.2f, 0}, {h * 0.62f, h * 0.62f});
    // The icon ignores the pointer, so it does not take presses meant for the button.
    image("Icon", o, iconPlace, theme::kText, icon)->raycastTarget = false;
    // On a 64 high button the icon starts at 12.8 and is 39.68 wide, so the caption's left inset
    // of 51.2 begins about where the icon ends.
    if (!caption.empty()) ui::UiBuilder::rectOf(label->object()).stretch(h * 0.8f, 0, 8, 0);
    return b;
}

void UiFactory::paint(ui::Button& button, const Color& fill) {
    auto* own = button.object().getComponent<ui::Image>();
    if (own) own->color = fill;
    // Its caption, prices and the icons drawn in the caption's colour follow the fill.
    Color ink = ui::UiBuilder::captionColourFor(fill);
    // Matches exact red, green and blue but not alpha, which the loops below keep. Testing for
    // both the light and the dark ink lets a button be repainted after its caption has changed
    // colour; parts in other colours stay as they are.
    auto inked = [](const Color& c) {
        auto same = [&](const Color& k) { return c.r == k.r && c.g == k.g && c.b == k.b; };
        return same(ui::palette::kText) || same(ui::palette::kTextDark);
    };
    for (auto* text : button.object().getComponentsInChildren<ui::Text>(true))
        if (inked(text->color)) text->color = {ink.r, ink.g, ink.b, text->color.a};
    for (auto* image : button.object().getComponentsInChildren<ui::Image>(true))
        if (image != own && inked(image->color)) image->color = {ink.r, ink.g, ink.b, image->color.a};
}

void UiFactory::turnIcon(ui::Button& button) {
    Object* icon = button.object().find("Icon");
    if (!icon) return;
    ui::RectTransform& rect = ui::UiBuilder::rectOf(*icon);
    // Moves the position by as much as the pivot is about to move, so the icon stays in place;
    // this must come before the pivot changes. A 39.68 wide icon pinned by its left edge at 12.8
    // ends up at 32.64. The angle is set, not added, so a second call changes nothing.
    rect.anchoredPosition += (Vec2(0.5f) - rect.pivot) * rect.sizeDelta;
    rect.pivot = {0.5f, 0.5f};
    icon->transform().setLocalEulerAngles({0, 0, 180});
}

ui::Slider* UiFactory::slider(const std::string& name, Object* parent, const Place& p, float min,
                              float max, float value, bool wholeNumbers) {
    ui::Slider* s = build_.slider(name, parent, sizeOf(p), min, max, value);
    s->wholeNumbers = wholeNumbers;
    place(s->object(), p);
    return s;
}

ui::ScrollView* UiFactory::scrollView(const std::string& name, Object* parent, const Place& p,
                                      float contentHeight, const Color& color) {
    ui::ScrollView* list = build_.scrollView(name, parent, sizeOf(p), contentHeight, color);
    place(list->object(), p);
    // Refreshed last, once `place` has given the frame its final rectangle.
    list->refresh();
    return list;
}

ui::Toggle* UiFactory::toggle(const std::string& name, Object* parent, const Place& p,
                              const std::string& label, bool on) {
    ui::Toggle* t = build_.toggle(name, parent, sizeOf(p), label, on);
    place(t->object(), p);
    return t;
}

ui::Sprite UiFactory::sprite(const std::string& name) const { return atlasOf(engine_).get(name); }

void UiFactory::animate(Object* panel, ui::PanelMotion in, ui::PanelMotion out, float duration) {
    // Reuses an animation already on the panel, so a repeated call replaces its settings instead
    // of adding a second component.
    auto* anim = panel->getComponent<ui::PanelAnimation>();
    if (!anim) anim = panel->addComponent<ui::PanelAnimation>();
    anim->moveIn.motion = in;
    anim->moveIn.duration = duration;
    anim->moveOut.motion = out;
    anim->moveOut.duration = duration;
}

}  // namespace velkrin::content
