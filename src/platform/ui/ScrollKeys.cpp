/*
 * Turns key, button and stick events into scrolling of the list on the same object. The hub
 * subscription lasts from awake to onDestroy; page and end keys act as they arrive, while the
 * stick leaves a value that update applies every frame.
 */
#include "platform/ui/ScrollKeys.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/events/InputEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace velkrin::ui {

namespace {
constexpr float kStickDeadZone = 0.2f;
}

void ScrollKeys::awake() {
    if (auto* hub = engine().service<EventHub>())
        listener_ = hub->subscribe([this](const InputEvent& e) { receive(e); });
}

void ScrollKeys::onDestroy() {
    // A zero listener_ means awake made no subscription.
    if (auto* hub = engine().service<EventHub>(); hub && listener_) hub->unsubscribe(listener_);
}

void ScrollKeys::receive(const InputEvent& e) {
    using T = InputEvent::Type;
    // Stored before the active check, so a stick let go while this is disabled does not go on
    // scrolling once it is enabled again.
    if (e.type == T::ControllerAxis && e.name == "righty") stick_ = e.value;
    if (!isActiveAndEnabled()) return;
    bool key = e.type == T::KeyDown, pad = e.type == T::ControllerButtonDown;
    if ((key && e.name == "PageDown") || (pad && e.name == "rightshoulder")) page(1);
    if ((key && e.name == "PageUp") || (pad && e.name == "leftshoulder")) page(-1);
    auto* list = object().getComponent<ScrollView>();
    if (list && key && e.name == "Home") list->setScrollPosition(0);
    if (list && key && e.name == "End") list->setScrollPosition(1);
}

void ScrollKeys::page(float direction) {
    auto* list = object().getComponent<ScrollView>();
    auto* frame = object().getComponent<RectTransform>();
    // A frame 400 high with a share of 0.8 moves 320 pixels.
    if (list && frame) list->scrollBy(direction * pageShare * frame->size().y);
}

void ScrollKeys::update() {
    auto* list = object().getComponent<ScrollView>();
    if (!list || std::abs(stick_) < kStickDeadZone) return;
    // Unscaled time keeps the speed independent of the game's time scale.
    list->scrollBy(stick_ * stickSpeed * engine().time().unscaledDeltaTime);
}

}  // namespace velkrin::ui
