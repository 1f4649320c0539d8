#pragma once
#include "mission/TimedSwap.h"

namespace velkrin {

/// The laboratory's second intro step: after 3 s, step three.
class lvelten_teo : public TimedSwap {
public:
    Ref<Object> Two;
    Ref<Object> three;
    lvelten_teo() : TimedSwap(3, Two, three) {}
};

}  // namespace velkrin
