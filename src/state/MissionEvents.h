#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class Engine;

/// Name of the object that carries the mission controller.
inline constexpr const char* kMissionControllerName = "GP_Manager";

/// What the player, the enemies and the scenery tell the mission: ammunition, health, kills,
/// game over, the crosshair, the scope, armor, grenades and the notices. The mission
/// controller implements it, so those folders need not know the controller.
class MissionEvents : public Behaviour {
public:
    /// A kill was counted (see `reportKill`): the kill text, the saved statistics of the
    /// kill (the longest kill shot among them) and the completion test.
    virtual void KillEnemy(float shotDistance) = 0;
    /// A hit on a body part by its name ("HeadShot", ...), for the statistics.
    virtual void SaveTotalHeadShoot(const std::string& shottype) = 0;
    virtual void Health(float health) = 0;
    virtual void GameOver() = 0;
    virtual void Ammo() = 0;
    virtual void usegarnade() = 0;
    virtual void StartArmor() = 0;
    virtual void Zoom_in1() = 0;
    virtual void Zoom_out() = 0;
    virtual void CrossHairShow() = 0;
    virtual void CrossHairHide() = 0;
    virtual void healthTextanimate() = 0;
    virtual void magzinefullanimation() = 0;
    /// An extra objective of the mission is done (a bomb defused, a computer destroyed):
    /// counts it, shows "<task>  done/total" and runs the completion test.
    virtual void ExtraTaskDone(const std::string& task) = 0;
    /// The player dies in an explosion at `point` (a bomber reached them, a bomb went off, or
    /// the clock ran out): the mission is lost.
    virtual void Timeover(const Vec3& point) = 0;
    /// The bomber-closing-in notice.
    virtual void ExtraTextShow() = 0;
    /// The mines-nearby notice.
    virtual void MinesNearby() = 0;
};

/// The mission of the current scene, or null (a test bed has none).
MissionEvents* missionEvents(Engine& engine);

/// The one report of a kill, whatever the enemy: counts it and tells the mission.
/// `shotDistance` is how far the player was from the enemy, in metres, when the kill was the
/// player's; 0 when something else killed it.
void reportKill(Engine& engine, float shotDistance = 0);

}  // namespace velkrin
