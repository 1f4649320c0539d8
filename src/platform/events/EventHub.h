#pragma once
#include <functional>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/events/InputEvent.h"

namespace velkrin {

/// Collects the input events of a frame and hands them to every listener at the start of
/// the frame (step 1). The window feeds it from the system; tests push events directly.
class EventHub : public EngineService {
public:
    using Listener = std::function<void(const InputEvent&)>;
    explicit EventHub(Engine& engine) : EngineService(engine) {}

    /// Listeners are called in the order they subscribed; the id unsubscribes.
    int subscribe(Listener listener);
    void unsubscribe(int id);
    /// Queues an event for the next dispatch.
    void push(InputEvent event);
    /// A source polled before each dispatch (the window's system event queue).
    void setPump(std::function<void(EventHub&)> pump) { pump_ = std::move(pump); }

    void onEvents() override;

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    std::vector<InputEvent> queue_;
    std::function<void(EventHub&)> pump_;
    int nextId_ = 1;
};

}  // namespace velkrin
