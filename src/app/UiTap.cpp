/*
 * Delivers a tap either by calling the button's click directly, while the mouse is looking, or by
 * queuing a mouse press and release in the event hub.
 */
#include "app/UiTap.h"

#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/input/InputService.h"
#include "platform/ui/Button.h"

namespace velkrin {

void tapUi(Engine& engine, Object& element, Vec2 at) {
    auto* input = engine.findService<InputService>();
    if (input && input->mouseLooking()) {
        // Searching upwards lets a tap on a button's caption or icon reach the button.
        if (auto* button = element.getComponentInParent<ui::Button>()) button->click();
        return;
    }
    auto* hub = engine.findService<EventHub>();
    if (!hub) return;
    for (auto type : {InputEvent::Type::MouseDown, InputEvent::Type::MouseUp}) {
        InputEvent e;
        e.type = type;
        e.name = "Mouse Left";
        e.x = at.x;
        e.y = at.y;
        hub->push(e);
    }
}

}  // namespace velkrin
