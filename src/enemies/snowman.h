#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class Animator;

/// The ambush prop: a snowman that keeps hidden (sunk in its drift) until the player can see
/// it within `seeDistance`, then rises and watches the player; it hides again once out of
/// sight and far. A vehicle's wheel ("colSuspension") rolling into it sets off the charge
/// packed inside.
class snowman : public Behaviour {
public:
    Ref<Object> targetObj;  // the player; found by name when not set
    float seeDistance = 60;
    std::string exploderObj;  // the template of its explosion
    Ref<Animator> anim;
    std::string behaviour = "hidden";
    float n = 0;
    bool isVisible = false;

    static constexpr float kTurnRate = 5;
    static constexpr const char* kWheelName = "colSuspension";
    /// The trap a wheel sets off: around this point of the snowman, this far across.
    static constexpr Vec3 kTrapCentre{0, 0.5f, 0};
    static constexpr float kTrapRadius = 0.8f;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void faceTarget();
    void explode(const Vec3& colPos);
    void reset();

private:
    bool onScreen() const;
    void hide(bool hidden);
    void feelForWheels();
};

}  // namespace velkrin
