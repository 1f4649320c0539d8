#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class AudioSource;

/// On the pooled sound emitter: switches the emitter off once its clip has played.
class TempAudioTimer : public Behaviour {
public:
    Ref<AudioSource> aSource;
    Ref<Object> obj;

    void awake() override;
    /// Waits the clip's length (stretched by the pitch) and deactivates the emitter.
    void StartTimer();

private:
    Routine waitForClip(double seconds);
};

}  // namespace velkrin
