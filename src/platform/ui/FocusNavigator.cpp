/*
 * Listens to input events and keeps one focused element among the selectables under its object's
 * canvas. An arrow key or pad direction goes through receive to move, which picks the next focus
 * by scoring element centres in window pixels, while left and right are first offered to slide.
 * What receive changes in focused_ and showing_ is only drawn later, when lateUpdate places the
 * frame. Pointer input clears showing_ but leaves focused_, so navigation can resume where it
 * stopped.
 */
#include "platform/ui/FocusNavigator.h"

#include <limits>

#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/events/InputEvent.h"
#include "platform/input/InputService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace velkrin::ui {

namespace {
// The midpoint of two opposite corners stays the centre under rotation and scale: corners
// (200,100) and (400,160) give (300,130).
Vec2 centreOf(const Selectable& b) {
    auto* rt = b.object().getComponent<RectTransform>();
    return rt ? (rt->screenMin() + rt->screenMax()) * 0.5f : Vec2(0);
}
/// On screen and workable: a moved-out panel's buttons are off the canvas or scaled away.
bool reachable(const Selectable& b, Vec2 screen) {
    auto* rt = b.object().getComponent<RectTransform>();
    if (!b.acceptsPointer() || !rt || rt->effectiveAlpha() <= 0.01f) return false;
    Vec2 c = centreOf(b), size = glm::abs(rt->screenMax() - rt->screenMin());
    // Only the centre has to be on the canvas, so a half-hidden button still counts. The one-pixel
    // minimum drops elements scaled to nothing.
    return size.x > 1 && size.y > 1 && c.x >= 0 && c.y >= 0 && c.x <= screen.x && c.y <= screen.y;
}
}  // namespace

void FocusNavigator::awake() {
    if (auto* hub = engine().findService<EventHub>())
        listener_ = hub->subscribe([this](const InputEvent& e) { receive(e); });
}

void FocusNavigator::onDestroy() {
    // The subscribed lambda holds `this`, so it has to be removed before the object goes. A zero
    // listener_ means awake found no hub.
    if (auto* hub = engine().findService<EventHub>(); hub && listener_) hub->unsubscribe(listener_);
}

void FocusNavigator::receive(const InputEvent& e) {
    using T = InputEvent::Type;
    if (!isActiveAndEnabled()) return;
    if (e.type == T::MouseMove || e.type == T::MouseDown || e.type == T::FingerDown) {
        showing_ = false;
        return;
    }
    bool key = e.type == T::KeyDown, pad = e.type == T::ControllerButtonDown;
    if (!key && !pad) return;
    // Under a full-screen ad the keys are the ad's.
    if (auto* input = engine().findService<InputService>(); input && input->gameInputSuspended())
        return;
    const std::string& n = e.name;
    if (n == "Up" || n == "dpup") {
        move({0, -1});
    } else if (n == "Down" || n == "dpdown") {
        move({0, 1});
    } else if (n == "Left" || n == "dpleft") {
        // A focused slider consumes left and right even at the end of its range, so only up and
        // down leave it.
        if (!slide(-1)) move({-1, 0});
    } else if (n == "Right" || n == "dpright") {
        if (!slide(1)) move({1, 0});
    } else if ((key && (n == "Return" || n == "Keypad Enter")) || (pad && n == "a")) {
        press();
    }
}

void FocusNavigator::move(Vec2 direction) {
    auto* canvas = object().getComponent<Canvas>();
    if (!canvas) return;
    Vec2 screen = canvas->size() * canvas->scaleFactor();
    std::vector<Selectable*> buttons;
    for (Selectable* b : object().getComponentsInChildren<Selectable>())
        if (reachable(*b, screen)) buttons.push_back(b);
    Selectable* current = focused_.get();
    bool wasShowing = showing_;
    showing_ = true;
    // A hidden frame reappears on the old focus if that is still reachable; otherwise the search
    // below starts afresh, and with no candidates the focus becomes null.
    if (!current || !reachable(*current, screen) || !wasShowing) {
        // The first press shows the focus on the top-left button rather than moving it.
        if (current && reachable(*current, screen)) return;
        Selectable* best = nullptr;
        float bestScore = std::numeric_limits<float>::max();
        for (Selectable* b : buttons) {
            Vec2 c = centreOf(*b);
            // Height weighs four times as much as horizontal position: a centre at (600,100)
            // scores 1000 and beats one at (100,300) with 1300.
            if (float score = c.y * 4 + c.x; score < bestScore) bestScore = score, best = b;
        }
        focused_ = best;
        return;
    }
    Vec2 from = centreOf(*current);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* b : buttons) {
        Vec2 d = centreOf(*b) - from;
        float along = glm::dot(d, direction);
        // Skips elements behind or level with the current one; the one-pixel margin absorbs
        // rounding between centres in the same row or column.
        if (b == current || along <= 1) continue;
        float across = std::abs(direction.x != 0 ? d.y : d.x);
        // Sideways distance counts double, so aligned elements are preferred: 100 ahead and 0
        // aside scores 100, while 60 ahead and 30 aside scores 120. With no candidate the focus
        // stays put.
        if (float score = along + across * 2; score < bestScore) bestScore = score, best = b;
    }
    if (best) focused_ = best;
}

bool FocusNavigator::slide(float direction) {
    auto* slider = dynamic_cast<Slider*>(focused_.get());
    // While the frame is hidden this returns false, so the key press reaches move and shows the
    // focus before any value changes.
    if (!showing_ || !slider) return false;
    float step = slider->wholeNumbers ? 1.0f : (slider->maxValue - slider->minValue) / 20.0f;
    slider->setValue(slider->value() + direction * step);
    return true;
}

void FocusNavigator::press() {
    Selectable* s = focused_.get();
    // Enter does nothing while the frame is hidden; a direction key has to show the focus first.
    if (!showing_ || !s) return;
    if (auto* button = dynamic_cast<Button*>(s)) button->click();
    if (auto* toggle = dynamic_cast<Toggle*>(s)) toggle->setIsOn(!toggle->isOn());
}

void FocusNavigator::lateUpdate() {
    placeFrame();
}

void FocusNavigator::placeFrame() {
    Image* img = frame.get();
    if (!img) return;
    auto* canvas = object().getComponent<Canvas>();
    Selectable* b = focused_.get();
    Vec2 screen = canvas ? canvas->size() * canvas->scaleFactor() : Vec2(0);
    bool show = showing_ && canvas && b && reachable(*b, screen);
    img->object().setActive(show);
    if (!show) return;
    auto* rt = b->object().getComponent<RectTransform>();
    float scale = canvas->scaleFactor();
    // Corners are sorted because rotation or negative scale can swap them, then divided by the
    // scale to get reference pixels. At scale 2, window x from 200 to 400 becomes 100 to 200, and
    // a margin of 6 makes it 94 to 206.
    Vec2 min = glm::min(rt->screenMin(), rt->screenMax()) / scale - Vec2(margin);
    Vec2 max = glm::max(rt->screenMin(), rt->screenMax()) / scale + Vec2(margin);
    auto* frameRect = img->object().getComponent<RectTransform>();
    frameRect->pin({0, 0}, min, max - min);
}

}  // namespace velkrin::ui
