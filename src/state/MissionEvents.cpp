/*
 * Looks the mission up by object name on each call, and raises the kill count before telling the
 * mission, so its handler sees the new total.
 */
#include "state/MissionEvents.h"

#include "platform/core/Engine.h"
#include "state/PlayerPref.h"

namespace velkrin {

MissionEvents* missionEvents(Engine& engine) {
    Object* holder = engine.find(kMissionControllerName);
    return holder ? holder->getComponent<MissionEvents>() : nullptr;
}

void reportKill(Engine& engine, float shotDistance) {
    PlayerPref::KillEnemy += 1;
    if (MissionEvents* mission = missionEvents(engine)) mission->KillEnemy(shotDistance);
}

}  // namespace velkrin
