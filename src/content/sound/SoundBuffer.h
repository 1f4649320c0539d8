#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace velkrin::content {

/// A sound being made: mono or stereo float samples at 48 kHz, with the few operations the
/// recipes share.
class SoundBuffer {
public:
    static constexpr int kRate = 48000;
    static constexpr float kRateF = 48000.0f;

    SoundBuffer(float seconds, int channels = 1);

    /// While one lives, the buffers this thread makes keep only their lengths: no samples,
    /// and every operation but the cuts a no-op, so a recipe run this way gives its clip's
    /// length at almost no cost (for a run whose mixer never renders).
    class LengthsOnly {
    public:
        explicit LengthsOnly(bool on = true);
        ~LengthsOnly();
        LengthsOnly(const LengthsOnly&) = delete;
        LengthsOnly& operator=(const LengthsOnly&) = delete;

    private:
        bool was_;
    };
    /// The frames of a buffer `seconds` long.
    static int framesFor(float seconds) { return std::max(1, static_cast<int>(seconds * kRate)); }

    int channels() const { return channels_; }
    int frames() const { return frames_; }
    float seconds() const { return static_cast<float>(frames_) / kRate; }
    /// The frames a recipe's own sample loop fills: none in a buffer made under `LengthsOnly`.
    int framesToMake() const { return lengthOnly_ ? 0 : frames_; }
    float& at(int frame, int channel = 0) { return samples_[frame * channels_ + channel]; }

    /// Adds `f(t)` (t in seconds from `start`) to every channel over `length` seconds.
    template <class F>
    void add(float start, float length, F&& f) {
        if (lengthOnly_) return;
        const int first = std::max(0, static_cast<int>(start * kRate));
        const int last = std::min(frames_, static_cast<int>((start + length) * kRate));
        for (int i = first; i < last; ++i) {
            const float value = f(static_cast<float>(i - first) / kRate);
            for (int c = 0; c < channels_; ++c) at(i, c) += value;
        }
    }
    /// Adds another buffer at `start` seconds, scaled by `gain` (mono spreads to both sides,
    /// with `pan` -1..1).
    void mix(const SoundBuffer& other, float start, float gain = 1, float pan = 0);
    /// Adds a reverb tail of the buffer onto itself (`wet` is the tail's level).
    void reverb(float size, float feedback, float damping, float wet);
    /// Takes out any DC offset (saturated voices lean to one side, which would thump when the
    /// clip starts or stops) and scales so the loudest sample is `peak`.
    void normalize(float peak);
    /// Short linear fades at both ends, so the clip starts and ends on silence.
    void fadeEdges(float fadeIn = 0.002f, float fadeOut = 0.01f);
    /// Folds the part past `loopLength` seconds back onto the start and cuts it there, so the
    /// clip loops without a seam.
    void foldLoop(float loopLength);

    /// Cuts the clip at `loopLength` seconds and cross-fades what lies past it into the
    /// start, so a continuous sound (wind) loops without a seam.
    void crossfadeLoop(float loopLength);

    ClipRef toClip(std::string name) const;

private:
    void removeDc();

    int channels_;
    int frames_;
    bool lengthOnly_;
    std::vector<float> samples_;
};

}  // namespace velkrin::content
