#include "content/mission/MissionPlayer.h"

#include "content/data/GunCatalog.h"
#include "content/mission/MovementRig.h"
#include "content/prefabs/pickups/PickupPrefabs.h"
#include "content/prefabs/pickups/PickupSounds.h"
#include "content/prefabs/weapons/GameHitTargets.h"
#include "content/prefabs/weapons/WeaponRig.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Layers.h"
#include "platform/render/ColorCorrection.h"
#include "player/FPSPlayer.h"
#include "player/WeaponBehavior.h"
#include "player/WeaponHitTargets.h"

namespace velkrin::content {

namespace {

/// The player's two 2D sound players (feedback, hit marker) and its sounds.
void addPlayerSounds(Object& player, FPSPlayer& fps) {
    for (int i = 0; i < 2; ++i) {
        auto* source = player.addComponent<AudioSource>();
        source->playOnAwake = false;
        source->spatialBlend = 0;
    }
    const PickupSounds& sounds = pickupSounds();
    fps.painLittle = sounds.painLittle;
    fps.painBig = sounds.painBig;
    fps.die = fps.dieDrown = sounds.die;
    fps.hitMarker = sounds.hitMarker;
}

}  // namespace

FPSPlayer* buildMissionPlayer(Engine& engine) {
    buildWeaponPool(engine);
    Object* player = engine.createObject("FPS Player");
    player->setTag("ME");
    auto* fps = player->addComponent<FPSPlayer>();
    addPlayerSounds(*player, *fps);
    auto targets = makeGameHitTargets();
    addExplosiveTargets(*targets);
    WeaponRig rig = buildWeaponRig(engine, *player, gunCatalog(), targets);
    addPlayerMovement(*player, rig);
    rig.camera->addComponent<ColorCorrection>()->setEnabled(false);
    // The player's own capsule surrounds the camera: the player's shots pass through it.
    for (auto& gun : rig.weapons)
        if (gun) gun->bulletMask &= ~layers::bit(player->layer());
    return fps;
}

}  // namespace velkrin::content
