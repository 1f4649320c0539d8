#pragma once
#include <functional>
#include <vector>

#include "platform/ui/Selectable.h"

namespace velkrin::ui {

enum class SliderDirection { LeftToRight, BottomToTop };

/// A value between a minimum and a maximum, set by pressing or dragging anywhere along the
/// slider's rectangle. The fill rectangle grows with the value and the handle follows it.
class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    /// Rounds every value to a whole number.
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Children stretched along the slider: the fill ends and the handle sits at the value.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    /// Clamps (and rounds for whole numbers); runs the actions when the value changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    /// 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void pointerDown(Vec2 screen) override;
    void pointerDrag(Vec2 screen) override;
    bool takesDrag() const override { return true; }
    void refresh() override;

private:
    float constrain(float value) const;
    void setFromScreen(Vec2 screen);
    float value_ = 0;
};

}  // namespace velkrin::ui
