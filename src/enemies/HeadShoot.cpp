#include "enemies/HeadShoot.h"

#include "enemies/AI_For_Zombie.h"
#include "mission/GP_manager.h"
#include "platform/core/Engine.h"

namespace velkrin {

void HeadShoot::HeadShotf(float demange) {
    auto* zombie = object().getComponentInParent<AI_For_Zombie>();
    if (zombie && zombie->Is_zombie_kill) return;  // the body lies there for a moment
    if (Object* holder = engine().find("GP_Manager"))
        if (auto* gp = holder->getComponent<GP_manager>()) gp->SaveTotalHeadShoot("HeadShot");
    if (zombie) zombie->ApplyDemange(demange);
}

}  // namespace velkrin
