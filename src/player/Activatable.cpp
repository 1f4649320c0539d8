/*
 * Walks from the item up through its parents, nearest first, calling every receiver it finds.
 */
#include "player/Activatable.h"

#include "platform/core/Object.h"

namespace velkrin {

void Activatable::sendUpward(Object& item) {
    for (Object* o = &item; o; o = o->parent())
        for (Activatable* receiver : o->getComponents<Activatable>()) receiver->ActivateObject();
}

}  // namespace velkrin
