#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velkrin {

/// A sound in memory: float PCM in -1..1, one or two interleaved channels. Clips never change
/// once made, so the mixer thread reads them without locking.
class AudioClip {
public:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
    /// A clip of this many frames and no samples, for a run whose mixer never renders
    /// (headless): it plays, loops and ends on time like the real one, in silence.
    AudioClip(std::string name, int channels, int sampleRate, int64_t frames);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    int64_t frames() const { return frames_; }
    /// Length in seconds at pitch 1.
    double length() const { return static_cast<double>(frames_) / sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    bool silent() const { return samples_.empty(); }

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<float> samples_;
    int64_t frames_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace velkrin
