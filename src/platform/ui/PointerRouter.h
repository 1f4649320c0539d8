#pragma once
#include <map>

#include "platform/core/Ref.h"
#include "platform/events/InputEvent.h"
#include "platform/math/Math.h"

namespace velkrin::ui {

class Selectable;
class ScrollView;
class UiService;

/// Turns mouse and finger events into presses, drags and clicks. Each pointer (the mouse,
/// every finger) keeps the element it pressed: moves drag that element, and a release over
/// the same element clicks it. A press inside a scrolling list that moves further than a
/// tap becomes a scroll of the list, and no click.
class PointerRouter {
public:
    explicit PointerRouter(UiService& ui) : ui_(ui) {}

    /// Handles the event when it is a pointer event; false for any other event.
    bool handle(const InputEvent& event);
    /// Forgets every press without a click (the canvas went away, focus was lost).
    void releaseAll();

private:
    static constexpr long long kMouse = -1;
    struct Press {
        Ref<Selectable> target;
        Vec2 start;
    };
    void down(long long pointer, Vec2 at);
    void move(long long pointer, Vec2 at);
    void up(long long pointer, Vec2 at);
    void wheel(float notches);
    /// Hands a press that has become a drag to the list around its element, if any.
    bool handOverToList(Press& press, Vec2 at);

    UiService& ui_;
    std::map<long long, Press> pressed_;
    Vec2 mouse_{0, 0};
};

}  // namespace velkrin::ui
