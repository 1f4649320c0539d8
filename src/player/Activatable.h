#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// Something that answers the player's taking of an item: the player sends `ActivateObject`
/// to the item it picks up and to every object above it.
class Activatable : public Behaviour {
public:
    virtual void ActivateObject() = 0;

    /// Sends `ActivateObject` to every `Activatable` on `item` and its parents.
    static void sendUpward(Object& item);
};

}  // namespace velkrin
