#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// Reveals the third child of the object tagged "L0" 7 s after it starts.
class mlvl0 : public Behaviour {
public:
    static constexpr float kRevealSeconds = 7;
    void start() override;

private:
    Ref<Object> L0_;
};

}  // namespace velkrin
