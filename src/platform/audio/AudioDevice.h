#pragma once
#include <cstdint>
#include <memory>

namespace velkrin {

class AudioMixer;

/// The system's sound output, pulling 48 kHz float stereo blocks from the mixer on its own
/// thread. `open` returns null when there is no usable device.
class AudioDevice {
public:
    static std::unique_ptr<AudioDevice> open(AudioMixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// A paused device stops pulling blocks, so the audio clock stands still.
    void setPaused(bool paused);

private:
    explicit AudioDevice(uint32_t id) : id_(id) {}
    uint32_t id_;
};

}  // namespace velkrin
