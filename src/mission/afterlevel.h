#pragma once
#include "mission/TimedSwap.h"

namespace velkrin {

/// An after-scene: 11 s after it starts, the second man takes the first one's place.
class afterlevel : public TimedSwap {
public:
    Ref<Object> Man1;
    Ref<Object> Man2;
    afterlevel() : TimedSwap(11, Man1, Man2) {}
};

}  // namespace velkrin
