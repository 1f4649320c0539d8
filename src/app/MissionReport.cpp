/*
 * Builds the one-line result and exit code of a mission from the controller's result and the
 * static mission counters. Callers find the controller with controllerOf and get nothing from of
 * until the result is marked ended; unfinished needs no controller.
 */
#include "app/MissionReport.h"

#include <cstdio>

#include "mission/GP_manager.h"
#include "platform/core/Engine.h"
#include "state/PlayerPref.h"

namespace velkrin {

GP_manager* MissionReport::controllerOf(Engine& engine) {
    Object* manager = engine.find("GP_Manager");
    // Null both when the object is absent and when it lacks the component.
    return manager ? manager->getComponent<GP_manager>() : nullptr;
}

std::optional<MissionReport> MissionReport::of(const GP_manager& controller) {
    if (!controller.result.ended) return std::nullopt;
    char line[160];
    // snprintf cuts the line at the buffer's size rather than writing past it.
    std::snprintf(line, sizeof line, "mission %d %s kills=%d target=%d reward=%d clock=%.1f",
                  PlayerPref::MissionNo, controller.result.completed ? "completed" : "failed",
                  PlayerPref::KillEnemy, PlayerPref::TotalEnemy, controller.result.reward,
                  GP_manager::timer);
    return MissionReport{line, controller.result.completed ? 0 : 3};
}

MissionReport MissionReport::unfinished() {
    char line[160];
    std::snprintf(line, sizeof line, "mission %d unfinished kills=%d target=%d clock=%.1f",
                  PlayerPref::MissionNo, PlayerPref::KillEnemy, PlayerPref::TotalEnemy,
                  GP_manager::timer);
    return MissionReport{line, 3};
}

}  // namespace velkrin
