/*
 * Subscribes to the engine's input events while the component lives and turns leave-key and pad
 * presses into calls of `press`.
 */
#include "content/ads/AdOverlayKeys.h"

#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/events/InputEvent.h"

namespace velkrin::content {

void AdOverlayKeys::awake() {
    if (auto* hub = engine().findService<EventHub>())
        listener_ = hub->subscribe([this](const InputEvent& e) { receive(e); });
}

void AdOverlayKeys::onDestroy() {
    // A `listener_` of 0 means nothing was subscribed.
    if (auto* hub = engine().findService<EventHub>(); hub && listener_) hub->unsubscribe(listener_);
}

void AdOverlayKeys::receive(const InputEvent& e) {
    using T = InputEvent::Type;
    const std::string& n = e.name;
    // Repeats are dropped, so a held key presses once; pad buttons need no such test.
    bool key = e.type == T::KeyDown && !e.repeat &&
               (n == "Escape" || n == "Return" || n == "Keypad Enter" || n == "Space");
    bool pad = e.type == T::ControllerButtonDown &&
               (n == "a" || n == "b" || n == "back" || n == "start");
    if ((key || pad) && press) press();
}

}  // namespace velkrin::content
