/*
 * Turns the tree of UI objects into a flat list of graphics in draw order and uses that list for
 * drawing, for finding what a pointer hits and for working out which colours are seen at a point.
 * Input events are only queued when the hub delivers them; onEvents() later lays out the UI and
 * passes them to the pointer router one by one. Drawing lays out again, then walks the list from
 * back to front, while hit tests walk it from front to back. The list holds plain pointers, so it
 * is good only until objects in it go away or the next layout() rebuilds it.
 */
#include "platform/ui/UiService.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/input/InputService.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawBuilder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace velkrin::ui {
namespace {

/// The window rectangle an element covers, limited to an outer clip.
Rect clipOf(const RectTransform& rt, const std::optional<Rect>& outer) {
    // All four corners are transformed, so a rotated element yields the upright box around it,
    // which is larger than the element itself.
    Rect local = rt.localRect();
    Vec2 lo(1e30f), hi(-1e30f);
    for (Vec2 corner : {local.min(), Vec2(local.x + local.width, local.y), local.max(),
                        Vec2(local.x, local.y + local.height)}) {
        Vec2 p = rt.localToScreen().apply(corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    if (outer) {
        lo = glm::max(lo, outer->min());
        hi = glm::min(hi, outer->max());
    }
    // Without an overlap the limits cross, and this turns the result into an empty rectangle
    // instead of one with a negative size. An element from 0 to 100 under a clip from 150 to 200
    // gives lo 150 and hi 100, so hi becomes 150 and the width 0.
    hi = glm::max(hi, lo);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool isMouse(InputEvent::Type type) {
    using T = InputEvent::Type;
    return type == T::MouseMove || type == T::MouseDown || type == T::MouseUp ||
           type == T::MouseWheel;
}

// FocusLost is included so that it reaches the router in its true order among the presses and
// releases.
bool concernsPointer(InputEvent::Type type) {
    using T = InputEvent::Type;
    switch (type) {
        case T::MouseMove:
        case T::MouseDown:
        case T::MouseUp:
        case T::MouseWheel:
        case T::FingerDown:
        case T::FingerMove:
        case T::FingerUp:
        case T::FocusLost:
            return true;
        default:
            return false;
    }
}

}  // namespace

UiService::UiService(Engine& engine, const Settings::Window& window)
    : EngineService(engine), screen_(window.width, window.height) {
    if (!fonts_.available()) log::error(fonts_.error());
    // The hub must be installed before this service: it is looked up only here, and without it no
    // input arrives.
    if (auto* hub = engine.findService<EventHub>()) {
        // The hub may outlive this service while the engine shuts down.
        hub->subscribe([this, alive = alive_](const InputEvent& e) {
            if (*alive) receive(e);
        });
    }
}

// The subscription holds its own share of the flag, so the flag can still be read after this
// object is gone.
UiService::~UiService() {
    *alive_ = false;
}

// A resize takes effect at once, even for events already waiting, since those are handled against
// a layout made later with the new size.
void UiService::receive(const InputEvent& event) {
    if (event.type == InputEvent::Type::WindowResized) {
        screen_ = {event.x, event.y};
        return;
    }
    if (concernsPointer(event.type)) pending_.push_back(event);
}

void UiService::onEvents() {
    // Each event sees the UI as the events before it left it.
    std::vector<InputEvent> events;
    // Swapping leaves an empty queue, so an event that arrives while these are handled waits for
    // the next call and cannot disturb the loop.
    events.swap(pending_);
    // While the look holds the mouse there is no pointer on screen: a click is the fire
    // button's, never a press on whatever the hidden cursor happens to be over.
    auto* input = engine().findService<InputService>();
    const bool lookHoldsMouse = input && input->mouseLooking();
    for (const InputEvent& e : events) {
        // Only mouse events are dropped; fingers and FocusLost still get through, so touch
        // controls keep working and a lost focus is still noticed.
        if (lookHoldsMouse && isMouse(e.type)) continue;
        layout();
        pointers_.handle(e);
    }
}

void UiService::onAnimate() {
    // The renderer is installed after the UI, so the UI joins its 2D layers once it exists.
    // Neither removes the other at shutdown: no frame is drawn once services go away.
    if (drawnByRenderer_) return;
    if (auto* renderer = engine().findService<Renderer>()) {
        renderer->addLayer2D(*this, 0);
        drawnByRenderer_ = true;
    }
}

void UiService::addCanvas(Canvas& canvas) {
    // Adding a canvas twice has no effect, so it is never laid out or drawn double.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.emplace_back(&canvas);
}

void UiService::removeCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UiService::canvasesInOrder() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> out;
    for (auto& c : canvases_)
        if (c->isActiveAndEnabled() && !c->object().destroyed()) out.push_back(c.get());
    // The sort is stable, so canvases with equal sorting orders keep the order in which they were
    // added, and the later one lies on top.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void UiService::layout() {
    entries_.clear();
    for (Canvas* canvas : canvasesInOrder()) layoutCanvas(*canvas);
}

void UiService::layoutCanvas(Canvas& canvas) {
    canvas.fitScreen(screen_);
    // Canvas units become window pixels through this one scale; everything below the canvas
    // multiplies its own transform onto it.
    Affine2D toScreen = Affine2D::scaling(Vec2(canvas.scaleFactor()));
    Rect rect{0, 0, canvas.size().x, canvas.size().y};
    float alpha = 1;
    if (auto* own = canvas.object().getComponent<RectTransform>()) {
        // A canvas always covers the whole screen.
        own->stretch();
        own->layoutIn(toScreen, rect, 1);
        // The children start from the canvas's own transform, rect and alpha, so fading the canvas
        // fades all of its contents.
        toScreen = own->localToScreen();
        rect = own->localRect();
        alpha = own->effectiveAlpha();
    }
    // A Frame refers to the transform without copying it, so toScreen has to live until this call
    // returns.
    layoutChildren(canvas.object(), canvas, {toScreen, rect, alpha, std::nullopt});
}

void UiService::layoutChildren(Object& parent, Canvas& canvas, const Frame& frame) {
    for (int i = 0; i < parent.childCount(); ++i) {
        Object& child = *parent.child(i);
        // Skipping a child skips everything below it as well. The same goes for a child without a
        // RectTransform, as there is no rect to lay its children out in.
        if (!child.activeInHierarchy() || child.destroyed()) continue;
        auto* rt = child.getComponent<RectTransform>();
        if (!rt) continue;
        // Selectables refresh before the rect is laid out and the graphics are listed, so what
        // they change is part of this same pass.
        for (auto* s : child.getComponents<Selectable>())
            if (s->enabled()) s->refresh();
        rt->layoutIn(frame.toScreen, frame.rect, frame.alpha);
        // An element's graphics are listed before those of its children, and siblings in child
        // order. This order is what puts children over parents and later siblings over earlier
        // ones.
        for (auto* g : child.getComponents<Graphic>())
            if (g->enabled()) entries_.push_back({g, &canvas, rt, frame.clip});
        std::optional<Rect> clip = frame.clip;
        // The element's graphics were listed with the outer clip already, so a mask cuts only its
        // descendants. Nested masks shrink the clip step by step, because each is limited to the
        // one around it.
        if (auto* mask = child.getComponent<RectMask>(); mask && mask->enabled())
            clip = clipOf(*rt, frame.clip);
        layoutChildren(child, canvas,
                       {rt->localToScreen(), rt->localRect(), rt->effectiveAlpha(), clip});
    }
}

Graphic* UiService::graphicAt(Vec2 screen) {
    // The list runs from back to front, so the first match from its end is the topmost graphic.
    // The result reflects the last layout; callers that changed the UI must lay it out first.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!it->canvas->raycasterEnabled() || !it->graphic->raycastTarget) continue;
        if (it->rect->effectiveAlpha() <= 0) continue;
        if (it->clip && !it->clip->contains(screen)) continue;
        if (it->rect->containsScreenPoint(screen)) return it->graphic;
    }
    return nullptr;
}

Selectable* UiService::selectableAt(Vec2 screen) {
    Graphic* hit = graphicAt(screen);
    for (Object* o = hit ? &hit->object() : nullptr; o; o = o->parent()) {
        // The nearest enabled selectable decides alone: if it refuses the pointer the result is
        // null, and the press does not pass on to one further up.
        for (auto* s : o->getComponents<Selectable>())
            if (s->enabled()) return s->acceptsPointer() ? s : nullptr;
        // The climb ends at the canvas, after the canvas object's own selectables were asked.
        if (o->getComponent<Canvas>()) break;
    }
    return nullptr;
}

void UiService::draw(DrawList2D& out) {
    layout();
    DrawBuilder builder(out);
    for (const Entry& e : entries_) {
        float alpha = e.rect->effectiveAlpha();
        if (alpha <= 0) continue;
        builder.setClip(e.clip);
        DrawContext ctx{builder, e.rect->localToScreen(), e.rect->localRect(),
                        alpha,   e.canvas->scaleFactor(), sprites_,
                        fonts_};
        e.graphic->draw(ctx);
    }
}

namespace {

/// The texel of a texture at texture coordinates (nearest), as a straight colour.
Color texel(const velkrin::Image* texture, Vec2 uv) {
    // White leaves the vertex colour unchanged when multiplied, so shapes without a texture show
    // their plain tint.
    if (!texture || texture->width == 0) return Color::white();
    // A coordinate of exactly 1 would fall just outside: with a width of 64 it gives 64, which is
    // clamped to 63.
    int x = std::clamp(int(uv.x * texture->width), 0, texture->width - 1);
    int y = std::clamp(int(uv.y * texture->height), 0, texture->height - 1);
    const uint8_t* p = texture->pixel(x, y);
    // A single channel holds coverage, as in glyphs, so it becomes the alpha of white.
    if (texture->channels == 1) return {1, 1, 1, p[0] / 255.0f};
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

/// Paints the triangles of a draw list that cover a point over a colour, in list order.
Color paintAt(const DrawList2D& list, Vec2 at, Color under) {
    for (const DrawCmd2D& cmd : list.commands) {
        // A negative clip width means that the command is not clipped. The right and bottom edges
        // lie outside the clip.
        if (cmd.clipW >= 0 && (at.x < cmd.clipX || at.y < cmd.clipY ||
                               at.x >= cmd.clipX + cmd.clipW || at.y >= cmd.clipY + cmd.clipH))
            continue;
        for (uint32_t i = cmd.firstIndex; i + 2 < cmd.firstIndex + cmd.indexCount; i += 3) {
            const Vertex2D& a = list.vertices[list.indices[i]];
            const Vertex2D& b = list.vertices[list.indices[i + 1]];
            const Vertex2D& c = list.vertices[list.indices[i + 2]];
            // This is twice the signed area of the triangle. Near zero the triangle is a line and
            // covers nothing, and dividing by it would blow up the weights.
            float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
            if (std::fabs(d) < 1e-6f) continue;
            float wa = ((b.y - c.y) * (at.x - c.x) + (c.x - b.x) * (at.y - c.y)) / d;
            float wb = ((c.y - a.y) * (at.x - c.x) + (a.x - c.x) * (at.y - c.y)) / d;
            float wc = 1 - wa - wb;
            // The weights sum to 1 and are all non-negative only inside the triangle or on its
            // edge. Dividing by the signed area makes this hold for either winding.
            if (wa < 0 || wb < 0 || wc < 0) continue;
            Vec2 uv(wa * a.u + wb * b.u + wc * c.u, wa * a.v + wb * b.v + wc * c.v);
            Color t = texel(cmd.texture, uv);
            // The tint is taken from the first corner alone, so a triangle counts as evenly
            // coloured; only the texture coordinates are interpolated.
            float alpha = t.a * a.a / 255.0f;
            auto over = [&](float top, float tint, float bottom) {
                return bottom + (top * tint / 255.0f - bottom) * alpha;
            };
            under = {over(t.r, a.r, under.r), over(t.g, a.g, under.g), over(t.b, a.b, under.b),
                     under.a + (1 - under.a) * alpha};
        }
    }
    return under;
}

}  // namespace

UiService::SeenColours UiService::seenAt(const Graphic& graphic, Vec2 screen, const Color& ink,
                                         const Color& base, const Color& ring) {
    DrawList2D before, after;
    DrawBuilder behind(before), inFront(after);
    SeenColours seen;
    bool past = false;
    Rect whole{0, 0, screen_.x, screen_.y};
    // Images listed before the graphic go into one draw list and those after it into another. If
    // the graphic is not in the last layout, everything counts as behind it.
    for (const Entry& e : entries_) {
        if (e.graphic == &graphic) {
            past = true;
            // Scrolled out of view, or so near the list's edge that the cut falls there.
            if (e.clip && !Rect{e.clip->x + 1, e.clip->y + 1, e.clip->width - 2,
                                e.clip->height - 2}
                              .contains(screen))
                seen.hidden = true;
            continue;
        }
        float alpha = e.rect->effectiveAlpha();
        auto* image = dynamic_cast<Image*>(e.graphic);
        // Only images are considered, so other text near the point does not affect the colours.
        if (alpha <= 0 || !image) continue;
        Rect area = clipOf(*e.rect, e.clip);
        if (!area.contains(screen)) continue;
        constexpr float kShade = 0.3f;  // a fainter full-screen wash is a tint, not a shade
        if (past && area.contains(whole.min()) && area.contains(whole.max()) &&
            image->drawColor(image->color, alpha).a >= kShade) {
            // A wash with a drawn alpha of 0.5 marks the graphic hidden and is not painted, so the
            // colours are still those beneath it; one of 0.25 is painted like any other image.
            seen.hidden = true;
            continue;
        }
        DrawBuilder& out = past ? inFront : behind;
        out.setClip(e.clip);
        DrawContext ctx{out, e.rect->localToScreen(), e.rect->localRect(),
                        alpha,   e.canvas->scaleFactor(), sprites_,
                        fonts_};
        e.graphic->draw(ctx);
    }
    auto over = [](const Color& top, const Color& under) {
        auto mix = [&](float t, float u) { return u + (t - u) * top.a; };
        return Color{mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1};
    };
    // The base is made opaque first, so that every colour mixed over it is a final one. With the
    // default clear ring this step changes nothing.
    Color back = over(ring, paintAt(before, screen, {base.r, base.g, base.b, 1}));
    seen.behind = paintAt(after, screen, back);
    seen.ink = paintAt(after, screen, over(ink, back));
    constexpr float kOpaque = 0.98f;
    // Painted over a clear colour, the front images leave their combined coverage as alpha. Two of
    // 0.9 give 0.99, which hides the graphic although neither would alone.
    if (paintAt(after, screen, Color::clear()).a >= kOpaque) seen.hidden = true;
    return seen;
}

void UiService::build2D(DrawList2D& out, int screenWidth, int screenHeight) {
    // The frame size from the renderer replaces the stored one before layout, so the UI fits the
    // picture being drawn, and later pointer events are tested against the same size.
    screen_ = {static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    draw(out);
}

}  // namespace velkrin::ui
