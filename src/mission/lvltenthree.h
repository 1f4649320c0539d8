#pragma once
#include "mission/TimedSwap.h"

namespace velkrin {

/// The laboratory's third intro step: after 3 s, step four.
class lvltenthree : public TimedSwap {
public:
    Ref<Object> three;
    Ref<Object> foure;
    lvltenthree() : TimedSwap(3, three, foure) {}
};

}  // namespace velkrin
