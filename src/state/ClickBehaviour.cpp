/*
 * Turns a left mouse press or a finger touch into a press on a 3D button. The event listener lives
 * from onEnable() to onDisable(). For each press click() turns the pixel into a ray, casts it
 * against the two button layers only, and lets the layer of the hit decide which component is
 * called.
 */
#include "state/ClickBehaviour.h"

#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "state/LoadSceneButton.h"
#include "state/WorldButton.h"

namespace velkrin {

void ClickBehaviour::onEnable() {
    auto* hub = engine().service<EventHub>();
    // The listener tests this handle, so an event arriving after the object is gone does nothing.
    Ref<ClickBehaviour> self = this;
    listener_ = hub->subscribe([self](const InputEvent& e) {
        bool primary = (e.type == InputEvent::Type::MouseDown && e.name == "Mouse Left") ||
                       e.type == InputEvent::Type::FingerDown;
        if (primary && self && self->isActiveAndEnabled()) self->click({e.x, e.y});
    });
}

void ClickBehaviour::onDisable() {
    if (listener_) engine().service<EventHub>()->unsubscribe(listener_);
    listener_ = 0;
}

void ClickBehaviour::click(const Vec2& pixel) {
    // The camera found below isn't stored, so the search repeats at each press while the field is
    // empty.
    Camera* cam = camera.get();
    if (!cam)
        if (Object* main = engine().find("Main Camera")) cam = main->getComponent<Camera>();
    auto* physics = engine().service<PhysicsWorld>();
    auto* renderer = engine().service<Renderer>();
    if (!cam) return;
    // A size not reported counts as 1280 by 720.
    int w = renderer->width() > 0 ? renderer->width() : 1280;
    int h = renderer->height() > 0 ? renderer->height() : 720;
    Vec3 origin, direction;
    cam->screenPointToRay(pixel, w, h, origin, direction);
    auto hit = physics->raycast(origin, direction, kReach,
                                layers::mask({kSceneButtonLayer, kWorldButtonLayer}));
    if (!hit || !hit->object) return;
    if (hit->object->layer() == kSceneButtonLayer) {
        if (auto* load = hit->object->getComponent<LoadSceneButton>()) load->Trigger();
    } else if (auto* button = hit->object->getComponent<WorldButton>()) {
        button->press();
    }
}

}  // namespace velkrin
