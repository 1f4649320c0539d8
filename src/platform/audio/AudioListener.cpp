/*
 * Registers the listener with the audio service while it is enabled; without such a service both
 * calls do nothing.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"

namespace velkrin {

void AudioListener::onEnable() {
    if (auto* audio = engine().findService<AudioService>()) audio->addListener(*this);
}

void AudioListener::onDisable() {
    if (auto* audio = engine().findService<AudioService>()) audio->removeListener(*this);
}

}  // namespace velkrin
