#pragma once
#include "platform/audio/AudioClip.h"

namespace velkrin {

class Engine;

/// The one click of every button and switch in the game, played while sound is on. It lives
/// on an object kept across scenes and answers the UI's click feedback.
class ButtonClickSound {
public:
    static constexpr const char* kObjectName = "ButtonClickSound";
    static constexpr float kVolume = 0.8f;

    static void install(Engine& engine, ClipRef click);
};

}  // namespace velkrin
