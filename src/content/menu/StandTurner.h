#pragma once
#include "platform/ui/Selectable.h"

namespace velkrin::content {

/// The area over the gun on show: dragging across it turns the stand.
class StandTurner : public ui::Selectable {
public:
    /// Degrees of turn per pixel dragged.
    static constexpr float kDegreesPerPixel = 0.5f;

    void pointerDown(Vec2 screen) override;
    void pointerDrag(Vec2 screen) override;
    bool takesDrag() const override { return true; }
    /// The turn dragged since the last call.
    float takeDegrees();

private:
    float lastX_ = 0;
    float degrees_ = 0;
};

}  // namespace velkrin::content
