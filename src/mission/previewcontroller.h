#pragma once
#include "mission/TimedSwap.h"

namespace velkrin {

/// A two-step preview: 4 s after it starts, the second step replaces the first.
class previewcontroller : public TimedSwap {
public:
    Ref<Object> StepOne;
    Ref<Object> StepTwo;
    previewcontroller() : TimedSwap(4, StepOne, StepTwo) {}
};

}  // namespace velkrin
