#include "app/MissionReport.h"

#include <cstdio>

#include "mission/GP_manager.h"
#include "platform/core/Engine.h"
#include "state/PlayerPref.h"

namespace velkrin {

std::optional<MissionReport> MissionReport::of(Engine& engine) {
    Object* manager = engine.find("GP_Manager");
    auto* gp = manager ? manager->getComponent<GP_manager>() : nullptr;
    if (!gp || !gp->result.ended) return std::nullopt;
    char line[160];
    std::snprintf(line, sizeof line, "mission %d %s kills=%d target=%d reward=%d clock=%.1f",
                  PlayerPref::MissionNo, gp->result.completed ? "completed" : "failed",
                  PlayerPref::KillEnemy, PlayerPref::TotalEnemy, gp->result.reward,
                  GP_manager::timer);
    return MissionReport{line, gp->result.completed ? 0 : 3};
}

}  // namespace velkrin
