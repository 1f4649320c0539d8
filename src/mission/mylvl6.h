#pragma once
#include "mission/TimedSwap.h"

namespace velkrin {

/// A two-view opening: 2 s after it starts, the second view replaces the first.
class mylvl6 : public TimedSwap {
public:
    Ref<Object> l1;
    Ref<Object> l2;
    mylvl6() : TimedSwap(2, l1, l2) {}
};

}  // namespace velkrin
