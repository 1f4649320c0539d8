/*
 * Looks up the level setup in awake so that start can use it at once and again after the delay;
 * without a setup, nothing happens.
 */
#include "mission/levelactive.h"

#include "mission/LevelZombieInfo.h"
#include "platform/core/Engine.h"

namespace velkrin {

void levelactive::awake() {
    Object* manager = engine().find("GP_Manager");
    setup_ = manager ? manager->getComponent<LevelZombieInfo>() : nullptr;
}

void levelactive::start() {
    if (setup_) setup_->SetEnvironment();
    invoke("StartLevelInfo", kStartDelay, [this] {
        if (setup_) setup_->myStartlevelinfo();
    });
}

}  // namespace velkrin
