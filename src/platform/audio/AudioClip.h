#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velkrin {

/// A sound in memory: 16-bit PCM, one or two interleaved channels (half the memory of float
/// samples, and all a mixer's output keeps). Made from floats in -1..1 (beyond them clamped).
/// Clips never change once made, so the mixer thread reads them without locking.
class AudioClip {
public:
    /// A 16-bit sample's value of 1 (so halves and quarters stay exact; 1 itself is kept as
    /// the largest sample, 32767).
    static constexpr float kFullScale = 32768.0f;

    AudioClip(std::string name, int channels, int sampleRate, const std::vector<float>& samples);
    AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);
    /// A clip of this many frames and no samples, for a run whose mixer never renders
    /// (headless): it plays, loops and ends on time like the real one, in silence.
    AudioClip(std::string name, int channels, int sampleRate, int64_t frames);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    int64_t frames() const { return frames_; }
    /// Length in seconds at pitch 1.
    double length() const { return static_cast<double>(frames_) / sampleRate_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    /// Sample `i` (interleaved) in -1..1.
    float sample(size_t i) const { return static_cast<float>(samples_[i]) / kFullScale; }
    bool silent() const { return samples_.empty(); }

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<int16_t> samples_;
    int64_t frames_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace velkrin
