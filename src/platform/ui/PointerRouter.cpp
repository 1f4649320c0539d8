/*
 * Routes window input to selectables through a map from pointer id to its press. A press stores
 * its element and starting point, moves go to that element wherever the pointer is, and the
 * release removes the entry and decides on the click. A press on empty space stores a null target,
 * so stored targets are tested before use.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiService.h"

namespace velkrin::ui {
namespace {

/// How far a press may wander, as a share of the screen height, and still be a tap.
constexpr float kTapSlop = 0.012f;

// Starts at the object itself and walks up; a list that refuses the pointer is passed over for one
// further out.
ScrollView* listAround(Object* o) {
    for (; o; o = o->parent())
        if (auto* list = o->getComponent<ScrollView>(); list && list->acceptsPointer()) return list;
    return nullptr;
}

}  // namespace

bool PointerRouter::handle(const InputEvent& e) {
    using T = InputEvent::Type;
    Vec2 at(e.x, e.y);
    bool leftButton = e.name == "Mouse Left";
    // Kept for wheel, which looks up the graphic under this position.
    if (e.type == T::MouseMove || e.type == T::MouseDown || e.type == T::MouseUp) mouse_ = at;
    switch (e.type) {
        case T::MouseDown:
            if (leftButton) down(kMouse, at);
            return true;
        case T::MouseUp:
            if (leftButton) up(kMouse, at);
            return true;
        case T::MouseMove:
            move(kMouse, at);
            return true;
        case T::MouseWheel:
            wheel(e.dy);
            return true;
        case T::FingerDown:
            down(e.id, at);
            return true;
        case T::FingerMove:
            move(e.id, at);
            return true;
        case T::FingerUp:
            up(e.id, at);
            return true;
        case T::FocusLost:
            releaseAll();
            return false;
        default:
            return false;
    }
}

void PointerRouter::down(long long pointer, Vec2 at) {
    Selectable* target = ui_.selectableAt(at);
    // A second press from a pointer that never reported its release ends the first one without a
    // click.
    if (auto it = pressed_.find(pointer); it != pressed_.end())
        if (Selectable* previous = it->second.target.get()) previous->pointerUp(false);
    pressed_[pointer] = {target, at};
    if (target) target->pointerDown(at);
}

void PointerRouter::move(long long pointer, Vec2 at) {
    auto it = pressed_.find(pointer);
    if (it == pressed_.end()) return;
    Press& press = it->second;
    Selectable* target = press.target.get();
    if (!target || !target->acceptsPointer()) return;
    // After a hand-over press.target is the list, so this same move already scrolls it.
    if (target->takesDrag() || handOverToList(press, at)) press.target->pointerDrag(at);
}

bool PointerRouter::handOverToList(Press& press, Vec2 at) {
    // The limit grows with the screen: at a height of 720 it is 8.64, so a move of 8 is still a
    // tap.
    if (glm::length(at - press.start) <= kTapSlop * ui_.screenSize().y) return false;
    ScrollView* list = listAround(&press.target->object());
    if (!list) return false;
    press.target->pointerUp(false);
    press.target = list;
    // Starting the list at the original press point makes the next drag cover the whole distance,
    // including what the tap limit held back.
    list->pointerDown(press.start);
    return true;
}

void PointerRouter::up(long long pointer, Vec2 at) {
    auto it = pressed_.find(pointer);
    if (it == pressed_.end()) return;
    // Copied and erased before the callback, so a handler that changes the map cannot upset this
    // iterator.
    Ref<Selectable> target = it->second.target;
    pressed_.erase(it);
    if (!target) return;
    bool over = ui_.selectableAt(at) == target.get();
    target->pointerUp(over && target->acceptsPointer());
}

void PointerRouter::wheel(float notches) {
    Graphic* hit = ui_.graphicAt(mouse_);
    // One positive notch with a step of 60 scrolls by -60, towards the top.
    if (ScrollView* list = listAround(hit ? &hit->object() : nullptr))
        list->scrollBy(-notches * list->wheelStep);
}

void PointerRouter::releaseAll() {
    for (auto& [pointer, press] : pressed_)
        if (Selectable* s = press.target.get()) s->pointerUp(false);
    pressed_.clear();
}

}  // namespace velkrin::ui
