/*
 * Lists the UI a player can see and writes it out as JSON. visibleUi() lays the UI out, then walks
 * each canvas's object tree, cutting off branches that are inactive, faded out or off screen. Each
 * remaining element gets its kind, value and reachability, and a text also gets the bounds of its
 * glyphs and its colours as seen. Positions are worked out in window pixels and divided by the
 * canvas scale at the end, except the centre, which stays in pixels for taps.
 */
#include "app/UiDump.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/data/DataFile.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiService.h"

namespace velkrin {

namespace {
constexpr float kInvisibleAlpha = 0.01f;

// What the recursion passes down unchanged for one canvas. `out` is shared by all canvases, so the
// elements end up in one flat list.
struct Walk {
    ui::UiService& service;
    ui::Canvas& canvas;
    std::vector<UiElement>& out;
};

/// Where a text's glyphs are drawn inside its box, in window pixels.
void glyphBounds(ui::UiService& service, const ui::Text& text, float scale, Vec2& min, Vec2& max) {
    // On entry `min` and `max` are the text's box, on return its glyphs. The fit is done in
    // reference units, hence the division by `scale` and the multiplication back.
    Vec2 box = max - min;
    // Where the glyphs really go: a text that overflows its box shows so.
    Vec2 size = text.fit(service.fonts(), box / scale).size * scale;
    // The offset may be negative: centred glyphs 260 wide in a box of 200 start at -30 and stick
    // out 30 on both sides.
    float x = text.horizontalAlign == HorizontalAlign::Left     ? 0
              : text.horizontalAlign == HorizontalAlign::Center ? (box.x - size.x) * 0.5f
                                                                : box.x - size.x;
    float y = text.verticalAlign == VerticalAlign::Top      ? 0
              : text.verticalAlign == VerticalAlign::Middle ? (box.y - size.y) * 0.5f
                                                            : box.y - size.y;
    min += Vec2(x, y);
    max = min + size;
}

// Relative luminance: the sRGB channels are made linear, then weighted by how bright the eye finds
// them. Alpha is ignored, so the colours should be opaque.
float luminance(const Color& c) {
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

/// Fills a text's colours as seen at the least readable of three points along the middle of
/// its glyphs.
void describeLook(const Walk& w, const ui::Text& text, Vec2 min, Vec2 max, UiElement& e) {
    float alpha = text.object().getComponent<ui::RectTransform>()->effectiveAlpha();
    Color ink = text.drawColor(text.color, alpha);
    float middle = (min.y + max.y) * 0.5f;
    // Far above any real contrast ratio, so the first point sets both colours and later ones
    // replace them only when they read worse.
    float worst = 1e9f;
    for (float f : {0.25f, 0.5f, 0.75f}) {
        Vec2 at(min.x + (max.x - min.x) * f, middle);
        // An outline rings every glyph, so the eye reads the ink against it.
        Color ring = text.outline ? text.drawColor(text.outlineColor, alpha) : Color::clear();
        ui::UiService::SeenColours seen = w.service.seenAt(text, at, ink, kSceneBehindUi, ring);
        float ratio = contrastRatio(seen.ink, seen.behind);
        if (ratio < worst) {
            worst = ratio;
            e.color = seen.ink;
            e.background = seen.behind;
            // Belongs to the least readable point, as the two colours do, so it does not say that
            // all three points are hidden.
            e.hidden = seen.hidden;
        }
    }
    e.fontSize = text.fontSize;
    e.bold = text.style == FontStyle::Bold;
}

// The first text below the object that is not empty, or an empty caption when there is none.
std::string captionOf(const Object& o) {
    for (ui::Text* t : o.getComponentsInChildren<ui::Text>())
        if (!t->text.empty()) return t->text;
    return {};
}

// Needs `e.centre` to be set already. The first matching component decides the kind, so the more
// specific controls are tested before Text and Image: a button that carries its own image is a
// button.
void describe(const Walk& w, Object& o, const ui::RectTransform& rt, UiElement& e) {
    auto* selectable = o.getComponent<ui::Selectable>();
    if (auto* s = o.getComponent<ui::Slider>()) {
        e.kind = "slider";
        e.value = s->value();
    } else if (auto* t = o.getComponent<ui::Toggle>()) {
        e.kind = "toggle";
        e.value = t->isOn() ? 1.0f : 0.0f;
    } else if (o.getComponent<ui::Button>()) {
        e.kind = "button";
        e.text = captionOf(o);
    } else if (auto* text = o.getComponent<ui::Text>()) {
        e.kind = "text";
        e.text = text->text;
    } else if (auto* image = o.getComponent<ui::Image>()) {
        e.kind = "image";
        if (image->type == ui::ImageType::Filled) e.value = image->fillAmount;
    } else {
        e.kind = "panel";
    }
    // The control at the centre must be this very one. Another control lying over that point makes
    // this element not interactable.
    e.interactable = selectable && selectable->acceptsPointer() && w.canvas.raycasterEnabled() &&
                     w.service.selectableAt(e.centre) == selectable;
    (void)rt;
}

// An early return drops the whole subtree. An object without a RectTransform is not listed itself,
// but its children are still visited.
void visit(const Walk& w, Object& o, const std::string& parentPath) {
    if (!o.activeInHierarchy()) return;
    std::string path = parentPath.empty() ? o.name() : parentPath + "/" + o.name();
    auto* rt = o.getComponent<ui::RectTransform>();
    if (rt && rt->effectiveAlpha() <= kInvisibleAlpha) return;
    // The canvas's own object is left out of the list, though its name still begins every path.
    if (rt && &o != &w.canvas.object()) {
        float scale = w.canvas.scaleFactor();
        Vec2 screen = w.canvas.size() * scale;
        // A mirrored element can have its corners swapped, so they are put in order before the
        // bounds are compared.
        Vec2 min = glm::min(rt->screenMin(), rt->screenMax());
        Vec2 max = glm::max(rt->screenMin(), rt->screenMax());
        bool onScreen = max.x > 0 && max.y > 0 && min.x < screen.x && min.y < screen.y &&
                        max.x - min.x > 0.5f && max.y - min.y > 0.5f;
        if (!onScreen) return;  // slid out or scaled away, and so is everything below it
        UiElement e;
        e.object = &o;
        e.path = path;
        // Taken from the full box, before a text's bounds shrink to its glyphs below, so a tap
        // goes to the middle of the element.
        e.centre = (min + max) * 0.5f;
        describe(w, o, *rt, e);
        if (auto* text = o.getComponent<ui::Text>(); text && e.kind == "text") {
            glyphBounds(w.service, *text, scale, min, max);
            describeLook(w, *text, min, max, e);
        }
        // Back to reference units: at a scale of 1.5, pixel 300 becomes 200.
        e.x = min.x / scale;
        e.y = min.y / scale;
        e.width = (max.x - min.x) / scale;
        e.height = (max.y - min.y) / scale;
        w.out.push_back(std::move(e));
    }
    for (int i = 0; i < o.childCount(); ++i) visit(w, *o.child(i), path);
}
}  // namespace

// The order of the colours does not matter. White on black gives (1 + 0.05) / (0 + 0.05) = 21, and
// the 0.05 keeps the divisor above zero.
float contrastRatio(const Color& a, const Color& b) {
    float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<UiElement> visibleUi(Engine& engine) {
    std::vector<UiElement> out;
    auto* service = engine.service<ui::UiService>();
    if (!service) return out;
    // The walk reads screen corners, so changes made since the last layout have to be applied
    // first.
    service->layout();
    for (ui::Canvas* canvas : service->canvasesInOrder())
        visit(Walk{*service, *canvas, out}, canvas->object(), "");
    return out;
}

// The elements point to live objects and the names are read here, so call this before any of those
// objects is destroyed.
std::string uiToJson(const std::vector<UiElement>& elements) {
    auto rounded = [](float v) { return std::round(v * 10) / 10; };
    auto number = [&](float v) { return DataValue{double(rounded(v))}; };
    DataArray all;
    for (const UiElement& e : elements) {
        DataObject j;
        j["path"] = DataValue{e.path};
        j["name"] = DataValue{e.object->name()};
        j["kind"] = DataValue{e.kind};
        j["text"] = DataValue{e.text};
        j["interactable"] = DataValue{e.interactable};
        j["value"] = e.value ? DataValue{double(*e.value)} : DataValue{nullptr};
        j["rect"] =
            DataValue{DataArray{number(e.x), number(e.y), number(e.width), number(e.height)}};
        auto colour = [&](const Color& c) {
            auto fine = [](float v) { return DataValue{double(std::round(v * 1000) / 1000)}; };
            return DataValue{DataArray{fine(c.r), fine(c.g), fine(c.b), fine(c.a)}};
        };
        // Set for texts alone. describeLook() fills the colour and the background together, so
        // testing one covers both.
        if (e.color) {
            j["color"] = colour(*e.color);
            j["background"] = colour(*e.background);
            j["hidden"] = DataValue{e.hidden};
            j["fontSize"] = number(e.fontSize);
            j["bold"] = DataValue{e.bold};
        }
        all.push_back(DataValue{std::move(j)});
    }
    return writeJson(DataValue{std::move(all)});
}

bool dumpUi(Engine& engine, const std::string& file) {
    std::ofstream out(file);
    out << uiToJson(visibleUi(engine)) << "\n";
    // A file that failed to open also leaves the stream in a failed state, so this one test covers
    // opening and writing.
    if (!out) {
        log::error("cannot write the UI dump ", file);
        return false;
    }
    log::info("UI written to ", file);
    return true;
}

}  // namespace velkrin
