/*
 * Finds the tagged object at the start and activates its child at index 2 later.
 */
#include "mission/mlvl0.h"

#include "platform/core/Engine.h"

namespace velkrin {

void mlvl0::start() {
    L0_ = engine().findWithTag("L0");
    invoke("Reveal", kRevealSeconds, [this] {
        if (Object* third = L0_ ? L0_->child(2) : nullptr) third->setActive(true);
    });
}

}  // namespace velkrin
