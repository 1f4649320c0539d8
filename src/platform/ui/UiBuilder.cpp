/*
 * Assembles widgets out of engine objects: each call creates an object with a RectTransform, adds
 * the graphics and then the behaviour component that refers to them. Larger widgets are built from
 * the smaller calls, so a button is a panel with a text below it, and a slider or toggle is a bare
 * element with panels and images as children. Children are created back to front, because later
 * siblings draw over earlier ones. Builders pass a provisional size and then stretch or pin the
 * rect where the widget needs another placement.
 */
#include "platform/ui/UiBuilder.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace velkrin::ui {

// The object must already have a RectTransform, since the result is dereferenced unchecked;
// everything made by element() has one.
RectTransform& UiBuilder::rectOf(Object& object) {
    return *object.getComponent<RectTransform>();
}

Canvas* UiBuilder::canvas(const std::string& name, int sortingOrder) {
    Object* o = engine_.createObject(name);
    o->addComponent<RectTransform>();
    auto* c = o->addComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

Object* UiBuilder::element(const std::string& name, Object* parent, Vec2 size) {
    Object* o = engine_.createObject(name, parent);
    o->addComponent<RectTransform>()->sizeDelta = size;
    return o;
}

Image* UiBuilder::image(const std::string& name, Object* parent, Vec2 size, const Color& color,
                        const std::string& sprite) {
    auto* img = element(name, parent, size)->addComponent<Image>();
    img->color = color;
    if (!sprite.empty()) {
        // Without a sprite name the image keeps no sprite and fills its rect with the plain
        // colour; only named sprites keep their proportions.
        img->sprite = sprites_.get(sprite);
        img->preserveAspect = true;
    }
    return img;
}

Image* UiBuilder::panel(const std::string& name, Object* parent, Vec2 size, const Color& color) {
    auto* img = element(name, parent, size)->addComponent<Image>();
    img->color = color;
    img->sprite = sprites_.get("rounded");
    img->type = ImageType::Sliced;
    img->borderScale = 0.75f;
    return img;
}

Text* UiBuilder::text(const std::string& name, Object* parent, Vec2 size,
                      const std::string& content, float fontSize, HorizontalAlign align) {
    auto* t = element(name, parent, size)->addComponent<Text>();
    t->text = content;
    t->fontSize = fontSize;
    t->color = palette::kText;
    t->horizontalAlign = align;
    t->verticalAlign = VerticalAlign::Middle;
    return t;
}

Button* UiBuilder::button(const std::string& name, Object* parent, Vec2 size,
                          const std::string& label, const Color& color) {
    Image* background = panel(name, parent, size, color);
    Object& o = background->object();
    auto* b = o.addComponent<Button>();
    b->targetGraphic = background;
    // The caption draws over the background, so a press may land on it first;
    // UiService::selectableAt climbs from there to the Button on the parent.
    Text* caption = text("Text", &o, size, label, 24, HorizontalAlign::Center);
    // Replaces the size given above: the caption now follows the button's rect, with 8 units free
    // at the left and right.
    rectOf(caption->object()).stretch(8, 0, 8, 0);
    caption->style = FontStyle::Bold;
    caption->color = captionColourFor(color);
    return b;
}

Slider* UiBuilder::slider(const std::string& name, Object* parent, Vec2 size, float min, float max,
                          float value) {
    Object* o = element(name, parent, size);
    // The whole height catches the pointer, so a thin bar is easy to grab on a phone.
    auto* hitArea = o->addComponent<Image>();
    // The image is invisible but still catches the pointer, because graphicAt tests the inherited
    // alpha of the rect and not the image's colour.
    hitArea->color = Color::clear();
    // The bar takes 35% of the height and is centred by equal insets: at a height of 40 it is 14
    // thick, with 13 free above and below.
    float bar = size.y * 0.35f;
    Image* track = panel("Background", o, {0, bar}, palette::kPanelRaised);
    rectOf(track->object()).stretch(0, (size.y - bar) * 0.5f, 0, (size.y - bar) * 0.5f);
    Object* fillArea = element("Fill Area", o);
    rectOf(*fillArea).stretch(0, (size.y - bar) * 0.5f, 0, (size.y - bar) * 0.5f);
    Image* fill = panel("Fill", fillArea, {0, 0}, palette::kAccent);
    rectOf(fill->object()).stretch();
    Object* handleArea = element("Handle Slide Area", o);
    rectOf(*handleArea).stretch();
    Image* handle = image("Handle", handleArea, {size.y, size.y}, palette::kText, "circle");
    auto* s = o->addComponent<Slider>();
    s->targetGraphic = handle;
    // The slider keeps pointers to these rects, so the fill and handle objects must stay as long
    // as it does. Rects and range are assigned before the value, so that setting the value finds
    // them all in place.
    s->fillRect = &rectOf(fill->object());
    s->handleRect = &rectOf(handle->object());
    s->minValue = min;
    s->maxValue = max;
    s->setValueWithoutNotify(value);
    return s;
}

Toggle* UiBuilder::toggle(const std::string& name, Object* parent, Vec2 size,
                          const std::string& label, bool on) {
    Object* o = element(name, parent, size);
    auto* hitArea = o->addComponent<Image>();
    hitArea->color = Color::clear();
    // The box is a square as high as the widget. At a height of 40 the frame is 40 wide, the plate
    // inside it 32 with a rim of 4, the check mark 28 starting at 6, and the label starts at 54.
    float box = size.y;
    Image* frame = panel("Box", o, {box, box}, palette::kOlive);
    rectOf(frame->object()).pin({0, 0.5f}, {0, 0}, {box, box});
    Image* off = panel("Background", o, {box - 8, box - 8}, palette::kPanelRaised);
    rectOf(off->object()).pin({0, 0.5f}, {4, 0}, {box - 8, box - 8});
    Image* check = image("Checkmark", o, {box * 0.7f, box * 0.7f}, palette::kText, "check");
    rectOf(check->object()).pin({0, 0.5f}, {box * 0.15f, 0}, {box * 0.7f, box * 0.7f});
    Text* caption = text("Label", o, size, label, 24);
    rectOf(caption->object()).stretch(box + 14, 0, 0, 0);
    auto* t = o->addComponent<Toggle>();
    t->targetGraphic = frame;
    t->graphic = check;
    t->setIsOnWithoutNotify(on);
    return t;
}

ScrollView* UiBuilder::scrollView(const std::string& name, Object* parent, Vec2 size,
                                  float contentHeight, const Color& color) {
    Image* frame = panel(name, parent, size, color);
    Object& o = frame->object();
    // The mask clips what lies below this object, not the frame's own background, which is drawn
    // with the clip of its parent.
    o.addComponent<RectMask>();
    auto* list = o.addComponent<ScrollView>();
    Object* content = element("Content", &o, {0, contentHeight});
    list->content = &rectOf(*content);
    // The content has to be assigned before the refresh, which otherwise would run without it.
    list->refresh();
    return list;
}

}  // namespace velkrin::ui
