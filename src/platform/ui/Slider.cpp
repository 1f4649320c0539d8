/*
 * Converts between a number and a place along a track. Pointer positions become a fraction and
 * then a value, which setValue stores and announces; refresh goes the other way and sets the
 * anchors of fill and handle.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace velkrin::ui {

float Slider::constrain(float v) const {
    // Sorting the ends lets a range run backwards, with minValue above maxValue.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    float next = constrain(v);
    // An unchanged value notifies no one, so a listener that sets the same value again ends there.
    if (next == value_) return;
    value_ = next;
    // Iterates over a copy, since an action may change the list while it runs.
    auto actions = onValueChanged;
    for (auto& action : actions)
        if (action) action(value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = constrain(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::pointerDown(Vec2 screen) {
    Selectable::pointerDown(screen);
    setFromScreen(screen);
}

void Slider::pointerDrag(Vec2 screen) {
    if (acceptsPointer()) setFromScreen(screen);
}

void Slider::setFromScreen(Vec2 screen) {
    RectTransform* r = rect();
    if (!r || !r->localToScreen().invertible()) return;
    Vec2 local = r->localToScreen().inverse().apply(screen);
    Rect area = r->localRect();
    // Vertical tracks count from the bottom: 50 above the bottom of a 200-high track is 0.25. The
    // small minimum keeps an empty track from dividing by zero.
    float t = direction == SliderDirection::LeftToRight
                  ? (local.x - area.x) / std::max(area.width, 1e-3f)
                  : (area.y + area.height - local.y) / std::max(area.height, 1e-3f);
    setNormalizedValue(std::clamp(t, 0.0f, 1.0f));
}

void Slider::refresh() {
    Selectable::refresh();
    float t = normalizedValue();
    bool horizontal = direction == SliderDirection::LeftToRight;
    if (RectTransform* fill = fillRect.get()) {
        // At 0.25 a horizontal fill spans 0 to 0.25 across, a vertical one 0.75 to 1 down.
        fill->anchorMin = {0, horizontal ? 0.0f : 1.0f - t};
        fill->anchorMax = {horizontal ? t : 1.0f, 1};
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 at = horizontal ? Vec2(t, 0.5f) : Vec2(0.5f, 1.0f - t);
        handle->anchorMin = handle->anchorMax = at;
    }
}

}  // namespace velkrin::ui
