#include "content/mission/MissionPlayer.h"

#include "content/data/GunCatalog.h"
#include "content/mission/MovementRig.h"
#include "content/mission/StartingWeapon.h"
#include "content/prefabs/weapons/GameHitTargets.h"
#include "content/prefabs/weapons/WeaponRig.h"
#include "platform/core/Engine.h"
#include "platform/physics/Layers.h"
#include "platform/render/ColorCorrection.h"
#include "player/FPSPlayer.h"
#include "player/WeaponBehavior.h"

namespace velkrin::content {

FPSPlayer* buildMissionPlayer(Engine& engine) {
    buildWeaponPool(engine);
    Object* player = engine.createObject("FPS Player");
    player->setTag("ME");
    auto* fps = player->addComponent<FPSPlayer>();
    WeaponRig rig = buildWeaponRig(engine, *player, gunCatalog(), makeGameHitTargets());
    addPlayerMovement(*player, rig);
    rig.camera->addComponent<ColorCorrection>()->setEnabled(false);
    // The player's own capsule surrounds the camera: the player's shots pass through it.
    for (auto& gun : rig.weapons)
        if (gun) gun->bulletMask &= ~layers::bit(player->layer());
    player->addComponent<StartingWeapon>()->rig = rig;
    return fps;
}

}  // namespace velkrin::content
