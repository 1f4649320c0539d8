#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {

/// The level setup on "GP_Manager": places the chosen mission's level, puts the player at
/// its start, runs the fly-over, switches the playing environment on, and releases the
/// level's final zombie when one kill remains.
class LevelZombieInfo : public Behaviour {
public:
    /// Template of each mission's level, by mission number - 1.
    std::vector<std::string> GOLevel;
    Ref<Object> menu;
    Ref<Object> fire;
    int levelno = 0;
    Ref<Object> ObLevel;
    Ref<Object> FlyCamera;
    Ref<Object> Otherobject;
    Ref<Object> End_Zombie;
    Ref<Object> playerPosition;
    bool is_last_zombie_instantiate = false;

    void awake() override;
    void start() override;
    void update() override;

    /// A replay: places the level now and starts the fly-over at once.
    void startinfo();
    void myStartlevelinfo();
    void SetEnvironment();
    void skipFlyCamera();

private:
    void placeLevel();
    void findLevelObjects();
};

}  // namespace velkrin
