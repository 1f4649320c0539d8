#pragma once
#include "platform/audio/AudioClip.h"

namespace velkrin::content {

/// The player's own sounds, made once on first use: taking a pickup, one that gives nothing,
/// two pain grunts, the death cry and the hit marker's tick.
struct PickupSounds {
    ClipRef pickup, full, painLittle, painBig, die, hitMarker;
};
const PickupSounds& pickupSounds();

}  // namespace velkrin::content
