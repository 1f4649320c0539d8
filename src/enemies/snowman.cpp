/*
 * Runs a prop that switches between hidden and idle by the player's distance and the camera's
 * view, and blows up when a wheel touches it. Each update refreshes `isVisible` and `n`, turns the
 * prop, then settles the state; outside the hidden state it also searches for wheels. That search
 * and the physics callback both go through `onTriggerEnter`, which leads to `explode`.
 */
#include "enemies/snowman.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"

namespace velkrin {

namespace {
constexpr float kViewAspect = 16.0f / 9.0f;
}

void snowman::start() {
    if (!anim) anim = object().getComponentInChildren<Animator>(true);
    if (!targetObj) targetObj = engine().find("FPS Player");
    hide(behaviour == "hidden");
}

bool snowman::onScreen() const {
    const Camera* cam = Camera::main(engine());
    if (!cam) return false;
    // The first child with a mesh renderer settles the answer for the whole prop; if no child has
    // one, it counts as off screen.
    for (Transform* child : transform().children()) {
        auto* r = child->object().getComponentInChildren<MeshRenderer>();
        if (!r) continue;
        Frustum view(cam->projectionMatrix(kViewAspect) * cam->viewMatrix());
        return view.intersects(r->worldBounds());
    }
    return false;
}

void snowman::hide(bool hidden) {
    if (anim) anim->setBool("hidden", hidden);
}

void snowman::update() {
    if (!targetObj) return;
    isVisible = onScreen();
    n = glm::distance(targetObj->transform().position(), transform().position());
    faceTarget();
    // Rising needs both view and range, hiding needs both lost. With `seeDistance` 60, an idle
    // snowman at 40 stays up even while unseen.
    if (behaviour == "hidden" && isVisible && n <= seeDistance) {
        behaviour = "idle";
        hide(false);
    } else if (behaviour == "idle" && !isVisible && n > seeDistance) {
        behaviour = "hidden";
        hide(true);
    }
    if (behaviour != "hidden") feelForWheels();
}

/// A car's wheels are triggers on an object without a body, as the trap is: the physics
/// world pairs neither with the other, so the trap looks for a wheel inside it each frame.
void snowman::feelForWheels() {
    auto* physics = engine().service<PhysicsWorld>();
    if (!physics) return;
    Vec3 trap = transform().transformPoint(kTrapCentre);
    // Stops at the first wheel, since the explosion deactivates and destroys this object.
    for (Collider* c : physics->overlapSphere(trap, kTrapRadius, layers::kAll, QueryTriggers::Collide))
        if (c->object().name() == kWheelName) return onTriggerEnter(*c);
}

void snowman::faceTarget() {
    Vec3 to = targetObj->transform().position() - transform().position();
    to.y = 0;
    // Straight above or below the player the flattened vector is near zero, and normalizing it
    // would give no usable direction.
    if (glm::length(to) < 1e-3f) return;
    Quat look = math::lookRotation(glm::normalize(to), {0, 1, 0});
    // Capped so the turn cannot overshoot: a 0.02 s frame blends 0.1, a frame of 0.2 s or longer
    // blends 1.
    float blend = std::min(1.0f, kTurnRate * engine().time().deltaTime);
    transform().setRotation(glm::slerp(transform().rotation(), look, blend));
}

void snowman::onTriggerEnter(Collider& other) {
    if (other.object().name() == kWheelName && behaviour != "hidden")
        explode(other.object().transform().position());
}

void snowman::explode(const Vec3&) {
    Vec3 at = transform().position();
    Quat turn = transform().rotation();
    object().setActive(false);
    if (!exploderObj.empty()) engine().instantiate(exploderObj, at, turn);
    engine().destroy(&object());
}

void snowman::reset() {
    object().setActive(true);
    behaviour = "hidden";
    hide(true);
    if (anim) anim->play("snowman_hide");
}

}  // namespace velkrin
