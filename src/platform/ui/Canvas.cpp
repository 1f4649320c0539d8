/*
 * Derives the canvas scale from the window height and keeps the canvas registered with the UI
 * service while enabled.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/UiService.h"

namespace velkrin::ui {

void Canvas::fitScreen(Vec2 screen) {
    scale_ = screen.y / std::max(referenceResolution.y, 1.0f);
    // The height stays fixed and the width follows the window: 2160 x 1080 at reference height 720
    // gives scale 1.5 and 1440 x 720.
    size_ = {screen.x / std::max(scale_, 1e-6f), referenceResolution.y};
}

void Canvas::onEnable() {
    if (auto* ui = engine().findService<UiService>()) ui->addCanvas(*this);
}

void Canvas::onDisable() {
    if (auto* ui = engine().findService<UiService>()) ui->removeCanvas(*this);
}

}  // namespace velkrin::ui
