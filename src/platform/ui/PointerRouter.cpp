#include "platform/ui/PointerRouter.h"

#include "platform/ui/Selectable.h"
#include "platform/ui/UiService.h"

namespace velkrin::ui {

bool PointerRouter::handle(const InputEvent& e) {
    using T = InputEvent::Type;
    Vec2 at(e.x, e.y);
    bool leftButton = e.name == "Mouse Left";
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
    if (Selectable* previous = pressed_[pointer].get()) previous->pointerUp(false);
    pressed_[pointer] = target;
    if (target) target->pointerDown(at);
}

void PointerRouter::move(long long pointer, Vec2 at) {
    auto it = pressed_.find(pointer);
    if (it == pressed_.end()) return;
    Selectable* target = it->second.get();
    if (target && target->acceptsPointer()) target->pointerDrag(at);
}

void PointerRouter::up(long long pointer, Vec2 at) {
    auto it = pressed_.find(pointer);
    if (it == pressed_.end()) return;
    Ref<Selectable> target = it->second;
    pressed_.erase(it);
    if (!target) return;
    bool over = ui_.selectableAt(at) == target.get();
    target->pointerUp(over && target->acceptsPointer());
}

void PointerRouter::releaseAll() {
    for (auto& [pointer, target] : pressed_)
        if (Selectable* s = target.get()) s->pointerUp(false);
    pressed_.clear();
}

}  // namespace velkrin::ui
