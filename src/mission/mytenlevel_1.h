#pragma once
#include "mission/TimedSwap.h"

namespace velkrin {

/// The first of the laboratory's intro steps: after 4 s, step two.
class mytenlevel_1 : public TimedSwap {
public:
    Ref<Object> One;
    Ref<Object> Two;
    mytenlevel_1() : TimedSwap(4, One, Two) {}
};

}  // namespace velkrin
