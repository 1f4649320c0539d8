/*
 * Turns the shop's stand each frame while the shop panel is open, by a steady rate plus the drag
 * StandTurner has collected, and switches the stand's camera with the panel.
 */
#include "content/menu/ShopTurntable.h"

#include "content/menu/StandTurner.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace velkrin::content {

void ShopTurntable::update() {
    Object* panel = shopPanel.get();
    bool open = panel && panel->activeInHierarchy();
    if (Camera* c = camera.get()) c->setEnabled(open);
    if (!open) return;
    yaw_ += degreesPerSecond * engine().time().deltaTime;
    if (StandTurner* t = turner.get()) yaw_ += t->takeDegrees();
    transform().setLocalEulerAngles({0, yaw_, 0});
}

}  // namespace velkrin::content
