/*
 * Adds a small local turn to the object's rotation each frame; at 90 degrees a second, a 0.02 s
 * frame turns it 1.8 degrees.
 */
#include "scenery/Spinner.h"

#include "platform/core/Engine.h"

namespace velkrin {

void Spinner::update() {
    const Time& time = engine().time();
    float dt = realTime ? time.unscaledDeltaTime : time.deltaTime;
    Quat turned = transform().localRotation() *
                  glm::angleAxis(math::radians(degreesPerSecond * dt), axis);
    transform().setLocalRotation(glm::normalize(turned));  // no drift over a long spin
}

}  // namespace velkrin
