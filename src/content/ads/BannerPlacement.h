#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/ui/Affine2D.h"

namespace velkrin {
namespace ui {
class RectTransform;
}

namespace content {

/// Keeps the house banners clear of the game's controls, readouts and titles. Every frame
/// each banner takes the spot of its corner when it is free, else the nearest free spot
/// along one of the two edges that meet at its corner; with none free it stays hidden
/// until one is. Banners keep clear of each other too.
class BannerPlacement : public Behaviour {
public:
    struct Banner {
        Ref<ui::RectTransform> rect;
        Vec2 anchor;  // the corner: 0, 0.5 or 1 of the screen on each axis
    };
    /// Reference pixels kept between a banner and the screen's edge or anything else.
    static constexpr float kGap = 8;
    /// What covers this share of the screen or more is a backdrop, not a thing to avoid.
    static constexpr float kBackdropShare = 0.4f;
    /// Canvases from this sorting order up (the full-screen ads) lie over the banners.
    int overlayOrder = 0;

    void add(ui::RectTransform& rect, Vec2 anchor);
    void lateUpdate() override;

private:
    std::vector<Banner> banners_;
    std::vector<ui::Rect> obstacles_;  // kept between frames so the scan allocates nothing
};

}  // namespace content
}  // namespace velkrin
