#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// A behaviour whose object carries a player standing on it along with it (a moving
/// platform): the walker rides on such a surface instead of sliding off it.
class PlayerCarrier : public Behaviour {};

}  // namespace velkrin
