/*
 * Switches the referenced box collider on at each entry; an empty reference does nothing.
 */
#include "scenery/EdgeClimbTriggerActivate.h"

#include "platform/physics/BoxCollider.h"

namespace velkrin {

void EdgeClimbTriggerActivate::onTriggerEnter(Collider&) {
    if (BoxCollider* box = triggerToActivate.get()) box->setEnabled(true);
}

}  // namespace velkrin
