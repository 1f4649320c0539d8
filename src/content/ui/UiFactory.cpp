#include "content/ui/UiFactory.h"

#include "content/ui/Theme.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"

namespace velkrin::content {

namespace {
const ui::SpriteAtlas& atlasOf(Engine& engine) {
    auto* service = engine.service<ui::UiService>();
    if (!service) {
        static const ui::SpriteAtlas fallback;  // a scene built without the UI service
        return fallback;
    }
    return service->sprites();
}
}  // namespace

UiFactory::UiFactory(Engine& engine) : engine_(engine), sprites_(atlasOf(engine)) {}

ui::RectTransform* UiFactory::placeRect(Object* o, const Place& place) {
    auto* rect = o->addComponent<ui::RectTransform>();
    if (place.stretched())
        rect->stretch(place.position.x, place.position.y, place.position.x, place.position.y);
    else
        rect->pin(place.anchor, place.position, place.size);
    return rect;
}

Object* UiFactory::canvas(const std::string& name, int sortingOrder) {
    Object* o = engine_.createObject(name);
    o->addComponent<ui::Canvas>()->sortingOrder = sortingOrder;
    return o;
}

Object* UiFactory::node(const std::string& name, Object* parent, const Place& place) {
    Object* o = engine_.createObject(name, parent);
    placeRect(o, place);
    return o;
}

ui::Image* UiFactory::image(const std::string& name, Object* parent, const Place& place,
                            const Color& color, const std::string& sprite) {
    Object* o = node(name, parent, place);
    auto* img = o->addComponent<ui::Image>();
    img->color = color;
    if (sprite != "white") {
        img->sprite = sprites_.get(sprite);
        img->preserveAspect = true;
    }
    return img;
}

ui::Image* UiFactory::panel(const std::string& name, Object* parent, const Place& place,
                            const Color& color) {
    Object* o = node(name, parent, place);
    auto* img = o->addComponent<ui::Image>();
    img->color = color;
    img->sprite = sprites_.get("rounded");
    img->type = ui::ImageType::Sliced;
    return img;
}

ui::Text* UiFactory::text(const std::string& name, Object* parent, const Place& place,
                          const std::string& value, const TextStyle& style) {
    Object* o = node(name, parent, place);
    auto* t = o->addComponent<ui::Text>();
    t->text = value;
    t->fontSize = style.size;
    t->color = style.color;
    t->horizontalAlign = style.align;
    t->verticalAlign = style.vertical;
    t->style = style.style;
    t->shadow = style.shadow;
    return t;
}

ui::Button* UiFactory::button(const std::string& name, Object* parent, const Place& place,
                              const std::string& caption, std::function<void()> onClick,
                              const Color& color, const std::string& icon) {
    ui::Image* bg = panel(name, parent, place, color);
    Object* o = &bg->object();
    auto* b = o->addComponent<ui::Button>();
    b->targetGraphic = bg;
    if (onClick) b->onClick.push_back(std::move(onClick));
    float h = place.stretched() ? 48 : place.size.y;
    if (!icon.empty()) {
        // Alone, the icon fills the button; beside a caption it sits on the left.
        Place iconPlace = caption.empty() ? Place::fill(h * 0.14f)
                                          : Place::at({0, 0.5f}, {h * 0.2f, 0}, {h * 0.62f, h * 0.62f});
        image("Icon", o, iconPlace, theme::kText, icon)->raycastTarget = false;
    }
    if (!caption.empty()) {
        TextStyle style;
        style.size = std::min(28.0f, h * 0.46f);
        style.style = FontStyle::Bold;
        float left = icon.empty() ? 0 : h * 0.35f;
        text("Text", o, {{-1, -1}, {left, 0}, {0, 0}}, caption, style);
    }
    return b;
}

ui::Slider* UiFactory::slider(const std::string& name, Object* parent, const Place& place,
                              float min, float max, float value, bool wholeNumbers) {
    ui::Image* track = panel(name, parent, place, theme::kPanelLight);
    Object* o = &track->object();
    auto* s = o->addComponent<ui::Slider>();
    s->minValue = min;
    s->maxValue = max;
    s->wholeNumbers = wholeNumbers;
    s->targetGraphic = track;
    ui::Image* fill = panel("Fill", o, Place::fill(3), theme::kAccent);
    fill->raycastTarget = false;
    s->fillRect = fill->object().getComponent<ui::RectTransform>();
    float h = place.stretched() ? 24 : place.size.y;
    ui::Image* handle = image("Handle", o, Place::centre({h * 1.4f, h * 1.4f}), theme::kText, "circle");
    handle->raycastTarget = false;
    s->handleRect = handle->object().getComponent<ui::RectTransform>();
    s->setValueWithoutNotify(value);
    return s;
}

void UiFactory::animate(Object* panel, ui::PanelMotion in, ui::PanelMotion out, float duration) {
    auto* anim = panel->getComponent<ui::PanelAnimation>();
    if (!anim) anim = panel->addComponent<ui::PanelAnimation>();
    anim->moveIn.motion = in;
    anim->moveIn.duration = duration;
    anim->moveOut.motion = out;
    anim->moveOut.duration = duration;
}

}  // namespace velkrin::content
