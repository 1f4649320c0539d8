/*
 * Mixes, shapes and cuts interleaved float samples, then hands them over as an AudioClip. A
 * per-thread switch read at construction decides whether a buffer holds samples or only its
 * length, and the sample operations check that choice before touching the store. The two loop cuts
 * still shorten the frame count in that mode, so the clip's length comes out the same.
 */
#include "content/sound/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sound/Reverb.h"

namespace velkrin::content {

namespace {
thread_local bool lengthsOnlyHere = false;
}

// Remembers the previous setting so that nested guards restore it in turn.
SoundBuffer::LengthsOnly::LengthsOnly(bool on) : was_(lengthsOnlyHere) {
    lengthsOnlyHere = on;
}

SoundBuffer::LengthsOnly::~LengthsOnly() {
    lengthsOnlyHere = was_;
}

// The mode is fixed here and outlives the guard. samples_ is sized from the other three members,
// so it must stay declared after them.
SoundBuffer::SoundBuffer(float seconds, int channels)
    : channels_(std::clamp(channels, 1, 2)),
      frames_(framesFor(seconds)),
      lengthOnly_(lengthsOnlyHere),
      samples_(lengthOnly_ ? 0 : static_cast<size_t>(frames_ * channels_), 0.0f) {}

void SoundBuffer::mix(const SoundBuffer& other, float start, float gain, float pan) {
    if (lengthOnly_ || other.lengthOnly_) return;
    const int offset = static_cast<int>(start * kRate);
    // A negative start skips the other buffer's beginning: -0.5 s gives offset -24000, so reading
    // starts at its frame 24000.
    const int first = std::max(0, -offset);
    const int last = std::min(other.frames_, frames_ - offset);
    const float* src = other.samples_.data();
    float* dst = samples_.data();
    if (channels_ == 1) {
        for (int i = first; i < last; ++i)
            dst[i + offset] +=
                gain * (other.channels_ == 1 ? src[i] : 0.5f * (src[2 * i] + src[2 * i + 1]));
        return;
    }
    // Panning only lowers the far side: pan 0.5 gives left half gain and right full gain.
    const float left = gain * std::min(1.0f, 1 - pan), right = gain * std::min(1.0f, 1 + pan);
    // For a mono source `second` is 0, so both sides read the same sample.
    const int step = other.channels_, second = other.channels_ - 1;
    for (int i = first; i < last; ++i) {
        dst[2 * (i + offset)] += left * src[step * i];
        dst[2 * (i + offset) + 1] += right * src[step * i + second];
    }
}

void SoundBuffer::reverb(float size, float feedback, float damping, float wet) {
    if (lengthOnly_) return;
    for (int c = 0; c < channels_; ++c) {
        // Each channel gets its own delay state, with the second spread by 23 to make the tails
        // differ. The tail stops at the buffer's end, so the buffer needs room for it.
        Reverb room(size, feedback, damping, c * 23);
        for (int i = 0; i < frames_; ++i) at(i, c) += wet * room.process(at(i, c));
    }
}

// Has no length-only check of its own; normalize returns before calling it on an empty store.
void SoundBuffer::removeDc() {
    const float pole = 1 - 2 * std::numbers::pi_v<float> * 10 / kRateF;  // 10 Hz high-pass
    for (int c = 0; c < channels_; ++c) {
        float lastIn = 0, lastOut = 0;
        for (int i = 0; i < frames_; ++i) {
            float& s = at(i, c);
            lastOut = s - lastIn + pole * lastOut;
            lastIn = s;
            s = lastOut;
        }
    }
}

void SoundBuffer::normalize(float peak) {
    if (lengthOnly_) return;
    // Must come before the peak search, because removing the offset changes the peaks.
    removeDc();
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    // Silence stays silent instead of dividing by zero.
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    for (float& s : samples_) s *= scale;
}

void SoundBuffer::fadeEdges(float fadeIn, float fadeOut) {
    if (lengthOnly_) return;
    const int in = std::min(frames_, static_cast<int>(fadeIn * kRate));
    const int out = std::min(frames_, static_cast<int>(fadeOut * kRate));
    for (int i = 0; i < in; ++i)
        for (int c = 0; c < channels_; ++c) at(i, c) *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i)
        for (int c = 0; c < channels_; ++c) at(frames_ - 1 - i, c) *= static_cast<float>(i) / out;
}

void SoundBuffer::foldLoop(float loopLength) {
    const int loopFrames = std::min(frames_, static_cast<int>(loopLength * kRate));
    // The modulo wraps a tail longer than the loop: with 100 loop frames, frame 230 is added to
    // frame 30. The loop must therefore span at least one frame.
    for (int i = loopFrames; !lengthOnly_ && i < frames_; ++i)
        for (int c = 0; c < channels_; ++c) at((i - loopFrames) % loopFrames, c) += at(i, c);
    frames_ = loopFrames;
    samples_.resize(static_cast<size_t>(frames_ * channels_));
}

void SoundBuffer::crossfadeLoop(float loopLength) {
    const int loopFrames = std::min(frames_, static_cast<int>(loopLength * kRate));
    // The fade can use only what lies past the cut, and no more than the loop itself: 5 s cut at 4
    // s fades over 1 s.
    const int fade = lengthOnly_ ? 0 : std::min(frames_ - loopFrames, loopFrames);
    for (int i = 0; i < fade; ++i) {
        // Equal power: the two sides are unrelated, so their powers add.
        const float angle = 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / fade;
        for (int c = 0; c < channels_; ++c)
            at(i, c) = at(i, c) * std::sin(angle) + at(loopFrames + i, c) * std::cos(angle);
    }
    frames_ = loopFrames;
    samples_.resize(static_cast<size_t>(frames_ * channels_));
}

ClipRef SoundBuffer::toClip(std::string name) const {
    if (lengthOnly_) return std::make_shared<AudioClip>(std::move(name), channels_, kRate, frames_);
    return std::make_shared<AudioClip>(std::move(name), channels_, kRate, samples_);
}

}  // namespace velkrin::content
