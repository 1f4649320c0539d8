#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Spatializer.h"
#include "platform/audio/VoiceParams.h"
#include "platform/core/Component.h"

namespace velkrin {

class AudioService;

/// Plays clips from its object's position. A spatial blend of 0 plays plainly in stereo
/// (with `stereoPan`); 1 places the sound in the world, fading with distance from the
/// listener (logarithmic or linear roll-off between the minimum and maximum distance) and
/// panned to the side it comes from. Settings changed while playing take effect on the next
/// frame; `play` and `playScheduled` take the current ones at once.
class AudioSource : public Component {
public:
    enum class Rolloff { Logarithmic, Linear };
    /// Which of the player's volume choices applies: music or sound effects.
    enum class Group { Effects, Music };

    ClipRef clip;
    Group group = Group::Effects;
    float volume = 1;
    float pitch = 1;  // playback rate; 0 holds the sound silent in place
    float spatialBlend = 0;
    float stereoPan = 0;
    float minDistance = 1;
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Logarithmic;
    bool loop = false;
    /// Plays `clip` whenever the source is enabled.
    bool playOnAwake = true;

    /// Starts `clip` from the beginning (restarting it if it plays); a paused source
    /// continues from where it was paused instead, so a switched-off music track picks up
    /// where it stopped.
    void play();
    /// Starts `clip` exactly at `dspTime` seconds on the audio clock (at once if that has
    /// passed).
    void playScheduled(double dspTime);
    /// Starts `clip` after `seconds` of audio clock.
    void playDelayed(double seconds);
    /// Plays `other` once over whatever the source plays, with the source's placement.
    void playOneShot(ClipRef other, float volumeScale = 1);
    void stop();
    void pause();
    /// Continues a paused source from where it was paused; does nothing otherwise.
    void unPause();

    /// Playing or scheduled, and not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    /// Position in the clip, in seconds of clip time.
    double time() const;

    SpatialSettings spatialSettings() const;
    /// Sends the current settings to the mixer; the audio service calls it once a frame.
    void refresh(const ListenerPose& listener);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct OneShot {
        int voice;
        uint32_t serial;
        float volumeScale;
    };
    AudioService* audio() const;
    void start(int64_t startFrame);
    bool ensureVoice(AudioService& audio);
    void dropEndedOneShots(AudioService& audio);
    VoiceParams paramsFor(const ListenerPose& listener, float volumeScale, bool looping) const;

    int voice_ = -1;
    uint32_t serial_ = 0;
    bool paused_ = false;
    std::vector<OneShot> oneShots_;
};

}  // namespace velkrin
