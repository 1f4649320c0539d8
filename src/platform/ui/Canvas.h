#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace velkrin::ui {

/// The root of a screen-space UI: everything below it with a RectTransform is laid out on
/// a screen of `referenceResolution`, scaled by the window's height. Canvases draw over the
/// 3D view in ascending `sortingOrder` (later ones on top for equal orders), and their
/// elements in child order, later on top.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    Vec2 referenceResolution{1280, 720};

    /// The input raycaster: while off, no element of this canvas takes pointer events.
    bool raycasterEnabled() const { return raycasterEnabled_; }
    void setRaycasterEnabled(bool on) { raycasterEnabled_ = on; }

    /// Window pixels per reference pixel, and the canvas size in reference pixels, as of
    /// the last layout.
    float scaleFactor() const { return scale_; }
    Vec2 size() const { return size_; }
    /// Fits the canvas to a window size.
    void fitScreen(Vec2 screen);

    void onEnable() override;
    void onDisable() override;

private:
    bool raycasterEnabled_ = true;
    float scale_ = 1;
    Vec2 size_{1280, 720};
};

}  // namespace velkrin::ui
