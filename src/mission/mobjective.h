#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class AudioSource;

/// An objective reveal: 6 s after it starts, the real level (first child of the object
/// tagged "real") comes in and the typing sound is switched off.
class mobjective : public Behaviour {
public:
    static constexpr float kRevealSeconds = 6;
    Ref<AudioSource> typing;

    void start() override;

private:
    Ref<Object> real_;
};

}  // namespace velkrin
