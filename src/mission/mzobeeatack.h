#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class AudioSource;

/// A zombie attack seen in a preview: at 3 s the boy screams and the preview is set to go
/// 2 s later; 1.9 s after the scream the player's camera comes on with the real level.
class mzobeeatack : public Behaviour {
public:
    static constexpr float kScream = 3;
    static constexpr float kPreviewStays = 2;
    static constexpr float kHandOver = kScream + 1.9f;

    Ref<Object> preview;
    Ref<AudioSource> boyscreamVoice;
    Ref<Object> reallevel;

    void start() override;

private:
    void scream();
    void handOver();
};

}  // namespace velkrin
