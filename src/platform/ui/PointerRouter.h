#pragma once
#include <map>

#include "platform/core/Ref.h"
#include "platform/events/InputEvent.h"
#include "platform/math/Math.h"

namespace velkrin::ui {

class Selectable;
class UiService;

/// Turns mouse and finger events into presses, drags and clicks. Each pointer (the mouse,
/// every finger) keeps the element it pressed: moves drag that element, and a release over
/// the same element clicks it.
class PointerRouter {
public:
    explicit PointerRouter(UiService& ui) : ui_(ui) {}

    /// Handles the event when it is a pointer event; false for any other event.
    bool handle(const InputEvent& event);
    /// Forgets every press without a click (the canvas went away, focus was lost).
    void releaseAll();

private:
    static constexpr long long kMouse = -1;
    void down(long long pointer, Vec2 at);
    void move(long long pointer, Vec2 at);
    void up(long long pointer, Vec2 at);

    UiService& ui_;
    std::map<long long, Ref<Selectable>> pressed_;
};

}  // namespace velkrin::ui
