/*
 * Deactivates its group at start and reactivates it when activated, skipping empty references.
 */
#include "enemies/MonsterItemTrap.h"

#include "enemies/MonsterTrigger.h"

namespace velkrin {

void MonsterItemTrap::start() {
    setAllActive(npcsToTrigger, false);
}

void MonsterItemTrap::ActivateObject() {
    setAllActive(npcsToTrigger, true);
}

}  // namespace velkrin
