#include "content/mission/MissionPlayer.h"

#include "content/data/GunCatalog.h"
#include "content/mission/MovementRig.h"
#include "content/prefabs/pickups/PickupSounds.h"
#include "content/prefabs/weapons/GameHitTargets.h"
#include "content/prefabs/weapons/WeaponRig.h"
#include "content/ui/UiFactory.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/window/DisplayModes.h"
#include "platform/physics/Layers.h"
#include "platform/render/ColorCorrection.h"
#include "platform/ui/Image.h"
#include "player/FPSPlayer.h"
#include "player/Ironsights.h"
#include "player/WeaponBehavior.h"
#include "state/GameSettings.h"
#include "state/MissionObjects.h"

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

/// The hit marker: four short strokes round the screen centre, shown briefly after a hit.
void addHitMarker(Engine& engine, FPSPlayer& fps) {
    UiFactory ui(engine);
    Object* canvas = ui.canvas(kPlayerHud, 5);
    Object* marker = ui.node("HitMarker", canvas, Place::centre({44, 44}));
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        ui::Image* stroke = ui.image("Stroke", marker, Place::centre({14, 3}, corner * 13.0f),
                                     Color{1, 1, 1, 0.9f});
        stroke->raycastTarget = false;
        stroke->object().transform().setLocalEulerAngles({0, 0, corner.x * corner.y * 45});
    }
    fps.hitmarkerGuiObjInstance = marker;
}

/// The player's chosen field of view; sprinting widens it by as much as it always did.
void applyFieldOfView(Engine& engine, Ironsights& sights) {
    const float widen = sights.sprintFov - sights.defaultFov;
    sights.defaultFov =
        float(gamesettings::loadOptions(engine.prefs(), *engine.service<DisplayModes>()).fieldOfView);
    sights.sprintFov = sights.defaultFov + widen;
}

}  // namespace

FPSPlayer* buildMissionPlayer(Engine& engine) {
    Object* player = createPlayerObject(engine);
    auto* fps = player->getComponent<FPSPlayer>();
    addPlayerSounds(*player, *fps);
    addHitMarker(engine, *fps);
    WeaponRig rig = buildWeaponRig(engine, *player, gunCatalog(), makeGameHitTargets());
    addPlayerMovement(*player, rig);
    if (auto* sights = player->getComponent<Ironsights>()) {
        sights->weaponCamera = rig.weaponCamera;
        applyFieldOfView(engine, *sights);
    }
    rig.camera->addComponent<ColorCorrection>()->setEnabled(false);
    // The player's own capsule surrounds the camera: the player's shots pass through it.
    for (auto& gun : rig.weapons)
        if (gun) gun->bulletMask &= ~layers::bit(player->layer());
    return fps;
}

}  // namespace velkrin::content
