/*
 * Builds clips from floats, from 16-bit samples or from a bare frame count. Floats are converted
 * first and then handed to the 16-bit constructor, so both share its limits and trimming.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace velkrin {

namespace {

std::vector<int16_t> toPcm(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    // Beyond full scale clamps; a sample that is not a number is silence.
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        if (std::isnan(s)) return int16_t{0};
        // 0.5 becomes 16384 and -1 becomes -32768, but 1 would give 32768, one more than int16_t
        // holds, hence the upper limit.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * AudioClip::kFullScale);
        return static_cast<int16_t>(std::min(v, 32767L));
    });
    return pcm;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate,
                     const std::vector<float>& samples)
    : AudioClip(std::move(name), channels, sampleRate, toPcm(samples)) {}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      sampleRate_(std::max(1, sampleRate)),
      samples_(std::move(samples)),
      frames_(static_cast<int64_t>(samples_.size()) / channels_) {
    // Drops an incomplete last frame: 5 stereo samples make 2 frames, so 4 samples stay and every
    // frame has both channels.
    samples_.resize(static_cast<size_t>(frames_ * channels_));
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, int64_t frames)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      sampleRate_(std::max(1, sampleRate)),
      frames_(std::max<int64_t>(0, frames)) {}

}  // namespace velkrin
