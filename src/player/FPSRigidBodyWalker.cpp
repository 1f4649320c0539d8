#include "player/FPSRigidBodyWalker.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"

namespace velkrin {

namespace {
constexpr int kPlayerLayer = 8;
constexpr float kSkin = 0.05f;  // kept between the player and a wall

float axis(const InputState& s, const char* plus, const char* minus, const char* stick) {
    float v = (s.getButton(plus) ? 1.0f : 0.0f) - (s.getButton(minus) ? 1.0f : 0.0f);
    return std::clamp(v + s.getAxis(stick), -1.0f, 1.0f);
}
}  // namespace

float FPSRigidBodyWalker::freeDistance(const Vec3& direction, float wanted) const {
    auto* physics = engine().service<PhysicsWorld>();
    if (!physics) return wanted;
    Vec3 feet = transform().position();
    LayerMask mask = layers::kDefaultCastMask & ~layers::bit(kPlayerLayer);
    auto hit = physics->capsuleCast(feet + Vec3(0, radius + 0.35f, 0), feet + Vec3(0, 1.8f - radius, 0),
                                    radius, direction, wanted + kSkin, mask, QueryTriggers::Ignore);
    return hit ? std::max(0.0f, hit->distance - kSkin) : wanted;
}

void FPSRigidBodyWalker::start() { heading_ = object().find("Camera Rig"); }

void FPSRigidBodyWalker::update() {
    auto* input = engine().service<InputService>();
    if (!input) return;  // tests set the state themselves
    const InputState& s = input->state();
    inputX = axis(s, "Right", "Left", "Joystick Move X");
    inputY = axis(s, "Forward", "Back", "Joystick Move Y");
    Vec2 wish{inputX, inputY};
    if (glm::length(wish) > 1) wish = glm::normalize(wish);
    moving = glm::length(wish) > 0.05f;
    sprintActive = moving && s.getButton("Sprint") && inputY > 0 && !crouched && !prone;
    canRun = sprintActive;
    float dt = engine().time().deltaTime;
    if (!moving || dt <= 0) {
        velocity = Vec3(0);
        return;
    }
    // Movement follows the look's heading (the camera rig's yaw).
    const Transform& heading = heading_ ? heading_->transform() : transform();
    Vec3 forward = heading.forward(), right = heading.right();
    forward.y = right.y = 0;
    Vec3 move = glm::normalize(forward) * wish.y + glm::normalize(right) * wish.x;
    float speed = sprintActive ? sprintSpeed : walkSpeed;
    float step = speed * dt * glm::length(move);
    Vec3 dir = glm::normalize(move);
    // Walls stop the player; what is left of the step slides along them, axis by axis.
    Vec3 done(0);
    for (Vec3 along : {dir, Vec3(dir.x, 0, 0), Vec3(0, 0, dir.z)}) {
        if (glm::length(along) < 1e-3f) continue;
        Vec3 unit = glm::normalize(along);
        float wanted = step * glm::length(along);
        float free = freeDistance(unit, wanted);
        transform().setPosition(transform().position() + unit * free);
        done += unit * free;
        if (free >= wanted - 1e-4f) break;
    }
    velocity = done / dt;
}

}  // namespace velkrin
