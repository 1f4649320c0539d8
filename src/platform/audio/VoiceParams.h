#pragma once

namespace velkrin {

/// How a voice sounds: per-channel gains (volume, distance and pan already applied), the
/// playback rate and looping.
struct VoiceParams {
    float gainLeft = 1;
    float gainRight = 1;
    float pitch = 1;  // 0 holds the voice silent in place
    bool loop = false;
};

}  // namespace velkrin
