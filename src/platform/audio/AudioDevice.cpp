/*
 * Connects the mixer to SDL's audio callback. Opening starts the audio subsystem, asks for a fixed
 * format and unpauses the device, after which SDL requests blocks; the destructor undoes this in
 * reverse. SDL keeps a plain pointer to the mixer, so the mixer must outlive the device.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include "platform/audio/AudioMixer.h"
#include "platform/log/Log.h"

namespace velkrin {
namespace {

constexpr int kBlockFrames = 512;

void pull(void* user, Uint8* stream, int bytes) {
    auto* mixer = static_cast<AudioMixer*>(user);
    // A stereo float frame takes 8 bytes, so a request for 4096 bytes is 512 frames.
    mixer->render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(AudioMixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn("audio: no sound system (", SDL_GetError(), "); playing silently");
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBlockFrames;
    want.callback = pull;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        log::warn("audio: no sound device (", SDL_GetError(), "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    log::info("audio: ", SDL_GetCurrentAudioDriver(), " device, ", want.freq, " Hz stereo");
    // SDL opens a device paused; the callback does not run before this call.
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<AudioDevice>(new AudioDevice(id));
}

AudioDevice::~AudioDevice() {
    // No callback runs once this returns, so the mixer may be destroyed afterwards.
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::setPaused(bool paused) {
    SDL_PauseAudioDevice(id_, paused ? 1 : 0);
}

}  // namespace velkrin
