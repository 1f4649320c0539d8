/*
 * Queues input events and, once a frame, lets the pump add its own before handing them all to the
 * listeners in order.
 */
#include "platform/events/EventHub.h"

#include <algorithm>

namespace velkrin {

int EventHub::subscribe(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void EventHub::unsubscribe(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const Entry& e) { return e.id == id; }),
                     listeners_.end());
}

void EventHub::push(InputEvent event) { queue_.push_back(std::move(event)); }

void EventHub::onEvents() {
    if (pump_) pump_(*this);
    auto events = std::move(queue_);
    // Events pushed by a listener land in this emptied queue and wait for the next dispatch.
    queue_.clear();
    for (const InputEvent& e : events) {
        auto listeners = listeners_;  // a listener may subscribe or leave while we call
        for (auto& l : listeners) l.listener(e);
    }
}

}  // namespace velkrin
