#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Spatializer.h"
#include "platform/core/EngineService.h"

namespace velkrin {

class AudioDevice;
class AudioListener;

/// Owns the mixer and the sound device. With `Output::System` (a windowed run) it opens the
/// system's device; headless, or when no device opens, a null device moves the audio clock on with the engine's unscaled
/// time (rendering nothing, or into a buffer for tests with `Output::Capture`). Once a frame
/// it sends every playing source's placement to the mixer.
class AudioService : public EngineService {
public:
    enum class Output {
        System,     // the system's device, or the null device when none opens
        Silent,     // the null device
        Capture,    // the null device, keeping what it renders
    };
    explicit AudioService(Engine& engine, Output output = Output::Silent);
    ~AudioService() override;

    AudioMixer& mixer() { return mixer_; }
    /// Seconds on the audio clock.
    double dspTime() const { return mixer_.dspTime(); }
    /// The listener's master volume, 0..1.
    void setMasterVolume(float volume) { mixer_.setMasterVolume(volume); }
    float masterVolume() const { return mixer_.masterVolume(); }
    /// The player's volume choices, 0..1: overall, music and sound effects. They scale the
    /// sources of each group on top of the master volume, which the game itself switches
    /// (a paused mission is silent).
    void setPlayerVolumes(float overall, float music, float effects);
    /// What a source of `group` is scaled by.
    float groupVolume(AudioSource::Group group) const;
    /// Pauses every source that is playing and returns them, for `unPause` later: the
    /// world falls silent while sounds started afterwards (a button, a result sting) play.
    std::vector<Ref<AudioSource>> pausePlaying();
    bool hasDevice() const { return device_ != nullptr; }
    /// A suspended output renders nothing and its clock stands still.
    void setSuspended(bool suspended);
    bool suspended() const { return suspended_; }

    /// Interleaved stereo rendered so far by a capturing null device.
    const std::vector<float>& captured() const { return captured_; }
    void clearCaptured() { captured_.clear(); }

    ListenerPose listenerPose() const;

    void addSource(AudioSource& source);
    void removeSource(AudioSource& source);
    void addListener(AudioListener& listener);
    void removeListener(AudioListener& listener);

    void onEvents() override;
    void onEndOfFrame() override;

private:
    void advanceNullClock(double seconds);

    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    Output output_;
    bool suspended_ = false;
    float overallVolume_ = 1, musicVolume_ = 1, effectsVolume_ = 1;
    double nullClockSeconds_ = 0;
    std::vector<float> captured_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
};

}  // namespace velkrin
