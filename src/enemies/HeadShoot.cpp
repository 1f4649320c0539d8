/*
 * Reports a head hit to the mission, then passes its damage to the zombie found among the parents;
 * a hit without a zombie still counts.
 */
#include "enemies/HeadShoot.h"

#include "enemies/AI_For_Zombie.h"
#include "platform/core/Engine.h"
#include "state/MissionEvents.h"

namespace velkrin {

void HeadShoot::HeadShotf(float demange) {
    auto* zombie = object().getComponentInParent<AI_For_Zombie>();
    if (zombie && zombie->Is_zombie_kill) return;  // the body lies there for a moment
    if (MissionEvents* mission = missionEvents(engine())) mission->SaveTotalHeadShoot("HeadShot");
    if (zombie) zombie->ApplyDemange(demange);
}

}  // namespace velkrin
