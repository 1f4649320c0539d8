/*
 * Hides one object, then shows another, once the delay has passed.
 */
#include "mission/TimedSwap.h"

namespace velkrin {

void TimedSwap::start() {
    invoke("Swap", delay_, [this] {
        setShown(hidden_, false);
        setShown(shown_, true);
    });
}

}  // namespace velkrin
