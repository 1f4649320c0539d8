#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace velkrin {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      sampleRate_(std::max(1, sampleRate)),
      samples_(std::move(samples)),
      frames_(static_cast<int64_t>(samples_.size()) / channels_) {
    samples_.resize(static_cast<size_t>(frames_ * channels_));
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, int64_t frames)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      sampleRate_(std::max(1, sampleRate)),
      frames_(std::max<int64_t>(0, frames)) {}

}  // namespace velkrin
