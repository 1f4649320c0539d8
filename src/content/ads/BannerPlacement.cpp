/*
 * Places the banners once a frame, after laying out the UI so that the rectangles it reads are
 * current. A scan of the other canvases fills `obstacles_` with what a player reads or presses, in
 * window pixels. The banners are then placed in the order they were added, and each chosen spot
 * joins the obstacles, so an earlier banner has first claim.
 */
#include "content/ads/BannerPlacement.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"

namespace velkrin::content {

namespace {

// Strict comparisons: rectangles that only share an edge do not overlap.
bool overlaps(const ui::Rect& a, const ui::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

/// Whether the element shows something a player reads or presses: a control, a text, a
/// panel or picture that takes the pointer (decoration lets the pointer through).
bool seen(Object& o) {
    for (const auto& c : o.components())  // no list made: this runs over the UI every frame
        if (auto* s = dynamic_cast<ui::Selectable*>(c.get()); s && s->enabled()) return true;
    if (auto* t = o.getComponent<ui::Text>(); t && t->enabled() && !t->text.empty()) return true;
    auto* image = o.getComponent<ui::Image>();
    return image && image->enabled() && image->raycastTarget && image->color.a > 0.01f;
}

struct Scan {
    ui::UiService& service;
    float scale;
    float backdropArea;
    std::vector<ui::Rect>& out;

    void visit(Object& o) const {
        if (!o.activeInHierarchy()) return;
        auto* rt = o.getComponent<ui::RectTransform>();
        if (rt && rt->effectiveAlpha() <= 0.01f) return;  // faded out, and all below it
        if (rt && seen(o)) {
            ui::Rect r = service.drawnRect(*rt, scale);
            // Drops slivers and backdrops. On a 1280 x 720 screen a backdrop starts at 0.4 *
            // 921600 = 368640 square pixels. Only the element itself is left out; its children are
            // still visited below.
            if (r.width > 0.5f && r.height > 0.5f && r.width * r.height < backdropArea)
                out.push_back(r);
        }
        for (int i = 0; i < o.childCount(); ++i) visit(*o.child(i));
    }
};

/// The nearest free left (or top) edge to `from` along one axis, trying the corner's own
/// spot and the spots just clear of each obstacle, within `lo`..`hi`.
std::optional<ui::Rect> nearestFree(const ui::Rect& corner, bool alongX, float lo, float hi,
                                    float gap, const std::vector<ui::Rect>& obstacles) {
    // With the corner at 8, a length of 200, a gap of 8 and an obstacle from 0 to 100, the starts
    // are 8, 108 and -208. The first overlaps, the last lies below `lo`, so 108 wins with a shift
    // of 100.
    std::vector<float> starts{alongX ? corner.x : corner.y};
    float length = alongX ? corner.width : corner.height;
    for (const ui::Rect& o : obstacles) {
        float begin = alongX ? o.x : o.y, end = begin + (alongX ? o.width : o.height);
        starts.push_back(end + gap);
        starts.push_back(begin - gap - length);
    }
    std::optional<ui::Rect> best;
    float bestShift = std::numeric_limits<float>::max();
    for (float start : starts) {
        // The slack keeps the corner's own spot, which lies right on `lo` or `hi`, from being lost
        // to float rounding.
        if (start < lo - 0.01f || start > hi + 0.01f) continue;
        ui::Rect r = corner;
        (alongX ? r.x : r.y) = start;
        float shift = std::abs(start - (alongX ? corner.x : corner.y));
        // Skips the obstacle test for a start that cannot win. On equal shifts the earlier start
        // stays.
        if (shift >= bestShift) continue;
        bool free = true;
        for (const ui::Rect& o : obstacles) free = free && !overlaps(r, o);
        if (free) best = r, bestShift = shift;
    }
    return best;
}

}  // namespace

void BannerPlacement::add(ui::RectTransform& rect, Vec2 anchor) {
    std::erase_if(banners_, [](const Banner& b) { return !b.rect; });
    banners_.push_back({&rect, anchor});
}

void BannerPlacement::lateUpdate() {
    std::erase_if(banners_, [](const Banner& b) { return !b.rect; });
    auto* service = engine().findService<ui::UiService>();
    auto* own = object().getComponent<ui::Canvas>();
    if (banners_.empty() || !service || !own) return;
    service->layout();
    const float scale = own->scaleFactor();
    const Vec2 screen = own->size() * scale;
    obstacles_.clear();
    Scan scan{*service, scale, kBackdropShare * screen.x * screen.y, obstacles_};
    // The banners' own canvas is left out, or each banner would flee from itself.
    for (ui::Canvas* canvas : service->canvasesInOrder())
        if (canvas != own && canvas->sortingOrder < overlayOrder) scan.visit(canvas->object());

    const float gap = kGap * scale;
    for (const Banner& banner : banners_) {
        ui::RectTransform& rt = *banner.rect;
        const Vec2 size = rt.sizeDelta * scale;
        const Vec2 a = banner.anchor;
        auto inset = [gap](float anchor) { return anchor == 0 ? gap : anchor == 1 ? -gap : 0.0f; };
        // At scale 1, a 320 wide banner with anchor 1 on a 1280 wide screen gets x = 960 - 8 =
        // 952; taking the 960 off again below gives an offset of -8.
        ui::Rect corner{a.x * (screen.x - size.x) + inset(a.x), a.y * (screen.y - size.y) + inset(a.y),
                        size.x, size.y};
        auto alongTop = nearestFree(corner, true, gap, screen.x - size.x - gap, gap, obstacles_);
        auto alongSide = nearestFree(corner, false, gap, screen.y - size.y - gap, gap, obstacles_);
        std::optional<ui::Rect> spot = alongTop;
        // The smaller shift wins, and a tie stays on the horizontal edge.
        if (alongSide && (!spot || std::abs(alongSide->y - corner.y) < std::abs(spot->x - corner.x)))
            spot = alongSide;
        if (spot != std::nullopt) {
            // From the window pixels of the banner's top left back to its anchored offset.
            rt.anchoredPosition = (spot->min() - a * (screen - size)) / scale;
            obstacles_.push_back(*spot);
        }
        // Touches the active state only when it changes. A hidden banner stays in `banners_`, so
        // it is tried again next frame.
        if (rt.object().activeSelf() != spot.has_value()) rt.object().setActive(spot.has_value());
    }
}

}  // namespace velkrin::content
