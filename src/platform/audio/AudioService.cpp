/*
 * Keeps the audio clock running and the sources' placement current. Without a device, each frame's
 * unscaled time goes into a running total and the mixer is moved on until it catches up; with one,
 * the audio thread does that. At the end of a frame every registered source is refreshed against
 * the listener's pose. Sources and listeners are held as plain pointers, so they must be removed
 * before they are destroyed.
 */
#include "platform/audio/AudioService.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace velkrin {
namespace {

constexpr int kCaptureBlock = AudioMixer::kSampleRate / 100;  // 10 ms, like a real device

}  // namespace

AudioService::AudioService(Engine& engine, Output output) : EngineService(engine), output_(output) {
    if (output_ == Output::System) device_ = AudioDevice::open(mixer_);
}

// Defined here because the unique_ptr needs AudioDevice complete. Members are destroyed in reverse
// order, so the device closes before the mixer its callback uses.
AudioService::~AudioService() = default;

std::vector<Ref<AudioSource>> AudioService::pausePlaying() {
    std::vector<Ref<AudioSource>> paused;
    for (AudioSource* source : sources_)
        if (source->isPlaying()) {
            source->pause();
            paused.emplace_back(source);
        }
    return paused;
}

void AudioService::setSuspended(bool suspended) {
    suspended_ = suspended;
    if (device_) device_->setPaused(suspended);
}

void AudioService::onEvents() {
    // Suspended time is not added to the total, so there is nothing to catch up on afterwards.
    if (!device_ && !suspended_) advanceNullClock(engine().time().unscaledDeltaTime);
}

void AudioService::advanceNullClock(double seconds) {
    nullClockSeconds_ += seconds;
    // Counting from the total keeps rounding from piling up: three steps of 0.01001 s yield 480,
    // 480 and 481 frames, not 480 each time.
    const auto due = static_cast<int64_t>(std::floor(nullClockSeconds_ * AudioMixer::kSampleRate));
    int64_t frames = due - mixer_.framesRendered();
    if (output_ != Output::Capture) {
        while (frames > 0) {
            // Keeps the count within an int however long the gap was.
            int chunk = static_cast<int>(std::min<int64_t>(frames, 1 << 20));
            mixer_.advance(chunk);
            frames -= chunk;
        }
        return;
    }
    while (frames > 0) {
        int chunk = static_cast<int>(std::min<int64_t>(frames, kCaptureBlock));
        // An offset rather than a pointer, since the resize may move the buffer.
        size_t at = captured_.size();
        captured_.resize(at + 2 * static_cast<size_t>(chunk));
        mixer_.render(captured_.data() + at, chunk);
        frames -= chunk;
    }
}

void AudioService::setPlayerVolumes(float overall, float music, float effects) {
    overallVolume_ = std::clamp(overall, 0.0f, 1.0f);
    musicVolume_ = std::clamp(music, 0.0f, 1.0f);
    effectsVolume_ = std::clamp(effects, 0.0f, 1.0f);
}

float AudioService::groupVolume(AudioSource::Group group) const {
    // Overall 0.5 and music 0.4 scale a music source by 0.2; any other group uses the effects
    // volume.
    return overallVolume_ * (group == AudioSource::Group::Music ? musicVolume_ : effectsVolume_);
}

ListenerPose AudioService::listenerPose() const {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
        // An inactive listener stays registered but yields to the one added before it.
        if (!(*it)->isActiveAndEnabled()) continue;
        const Transform& t = (*it)->transform();
        return {t.position(), t.right()};
    }
    return {};
}

void AudioService::onEndOfFrame() {
    const ListenerPose pose = listenerPose();
    for (AudioSource* source : sources_) source->refresh(pose);
}

void AudioService::addSource(AudioSource& source) {
    // A second add changes nothing, so a source is refreshed once per frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void AudioService::removeSource(AudioSource& source) {
    std::erase(sources_, &source);
}

void AudioService::addListener(AudioListener& listener) {
    // Removing first moves a listener added again to the end, where the search for the pose
    // begins.
    removeListener(listener);
    listeners_.push_back(&listener);
}

void AudioService::removeListener(AudioListener& listener) {
    std::erase(listeners_, &listener);
}

}  // namespace velkrin
