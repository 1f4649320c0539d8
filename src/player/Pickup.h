#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace velkrin {

class FPSPlayer;
class MissionEvents;
class PlayerWeapons;

/// What every pickup shares: its sounds, its removal after use, and the ways it finds the
/// player, the inventory and the mission controller (through the main camera's camera
/// control, looked up when needed, so a pickup placed before the player still works).
class Pickup : public Behaviour {
public:
    bool removeOnUse = true;
    ClipRef pickupSound;
    ClipRef fullSound;

    void start() override;

    /// Hands every bullet-hole decal stuck to `root` back to the object pool.
    static void FreePooledObjects(Object& root);

protected:
    /// A one-shot sound at the pickup's position.
    void playAtPickup(const ClipRef& clip) const;
    /// Frees the decals on the pickup and destroys it.
    void removePickup();
    FPSPlayer* player() const;
    PlayerWeapons* playerWeapons() const;
    MissionEvents* controller() const;
};

}  // namespace velkrin
