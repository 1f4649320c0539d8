/*
 * Turns a source's settings into mixer calls on one main voice, kept from the first start until
 * destruction, and on one extra voice for each one-shot. Gains are computed when a sound starts
 * and again on each refresh, which also gives back the voices of one-shots that have ended. The
 * paused flag covers the main voice and the one-shots together. The source registers with the
 * audio service in awake and must leave it in onDestroy, after its voices are returned. Without
 * that service, playback calls have no sound to act on and the queries return zero or false.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace velkrin {

AudioService* AudioSource::audio() const {
    return engine().findService<AudioService>();
}

SpatialSettings AudioSource::spatialSettings() const {
    return {volume, spatialBlend, stereoPan, minDistance, maxDistance, rolloff == Rolloff::Linear};
}

VoiceParams AudioSource::paramsFor(const ListenerPose& listener, float volumeScale,
                                   bool looping) const {
    SpatialSettings s = spatialSettings();
    s.volume *= volumeScale;
    if (AudioService* service = audio()) s.volume *= service->groupVolume(group);
    StereoGains g = Spatializer::gains(s, transform().position(), listener);
    return {g.left, g.right, std::max(0.0f, pitch), looping};
}

// A negative index means no voice is held. If the mixer has none to give, the next start asks
// again.
bool AudioSource::ensureVoice(AudioService& audio) {
    if (voice_ < 0) voice_ = audio.mixer().acquireVoice();
    return voice_ >= 0;
}

void AudioSource::start(int64_t startFrame) {
    AudioService* service = audio();
    // The voice is asked for last, so a source without a clip doesn't take one.
    if (!service || !clip || !ensureVoice(*service)) return;
    // A scheduled start can arrive while the source is paused. The one-shots must resume here,
    // because once the flag is cleared unPause returns early and would leave them paused.
    for (const OneShot& shot : oneShots_) service->mixer().resume(shot.voice);
    paused_ = false;
    serial_ = service->mixer().play(voice_, clip, paramsFor(service->listenerPose(), 1, loop),
                                    startFrame);
}

void AudioSource::play() {
    if (paused_)
        unPause();
    else
        start(-1);
}

void AudioSource::playScheduled(double dspTime) {
    // Rounds to the nearest frame, since a product that lands just under a whole number would
    // otherwise start one frame early.
    start(static_cast<int64_t>(std::llround(dspTime * AudioMixer::kSampleRate)));
}

void AudioSource::playDelayed(double seconds) {
    if (AudioService* service = audio()) playScheduled(service->dspTime() + seconds);
}

void AudioSource::playOneShot(ClipRef other, float volumeScale) {
    AudioService* service = audio();
    if (!service || !other) return;
    // Voices of ended one-shots go back first, so the request below can be met from them.
    dropEndedOneShots(*service);
    int voice = service->mixer().acquireVoice();
    if (voice < 0) return;
    uint32_t serial = service->mixer().play(voice, std::move(other),
                                            paramsFor(service->listenerPose(), volumeScale, false));
    // The scale is kept because refresh recomputes the gains from scratch and has to apply it
    // again.
    oneShots_.push_back({voice, serial, volumeScale});
}

// The main voice is stopped but kept for the next start, while one-shot voices are returned.
// Clearing the pause makes the next play begin anew instead of resuming.
void AudioSource::stop() {
    paused_ = false;
    AudioService* service = audio();
    if (!service) return;
    if (voice_ >= 0) service->mixer().stop(voice_);
    serial_ = 0;
    for (const OneShot& shot : oneShots_) service->mixer().releaseVoice(shot.voice);
    oneShots_.clear();
}

void AudioSource::pause() {
    AudioService* service = audio();
    if (!service || paused_) return;
    paused_ = true;
    if (voice_ >= 0) service->mixer().pause(voice_);
    for (const OneShot& shot : oneShots_) service->mixer().pause(shot.voice);
}

void AudioSource::unPause() {
    AudioService* service = audio();
    if (!service || !paused_) return;
    paused_ = false;
    if (voice_ >= 0) service->mixer().resume(voice_);
    for (const OneShot& shot : oneShots_) service->mixer().resume(shot.voice);
}

bool AudioSource::isPlaying() const {
    AudioService* service = audio();
    return service && !paused_ && service->mixer().isPlaying(voice_, serial_);
}

double AudioSource::time() const {
    AudioService* service = audio();
    if (!service || !clip || serial_ == 0) return 0;
    // A position of 22050 in a clip of 44100 frames per second gives 0.5.
    return service->mixer().position(voice_) / clip->sampleRate();
}

// The test also releases the voice of each entry it removes. It runs once per entry, so no voice
// is released twice.
void AudioSource::dropEndedOneShots(AudioService& service) {
    std::erase_if(oneShots_, [&](const OneShot& shot) {
        if (service.mixer().isPlaying(shot.voice, shot.serial)) return false;
        service.mixer().releaseVoice(shot.voice);
        return true;
    });
}

void AudioSource::refresh(const ListenerPose& listener) {
    AudioService* service = audio();
    if (!service) return;
    dropEndedOneShots(*service);
    // A paused main voice is skipped here and gets the current settings on the first refresh after
    // it resumes.
    if (isPlaying()) service->mixer().setParams(voice_, paramsFor(listener, 1, loop));
    for (const OneShot& shot : oneShots_)
        service->mixer().setParams(shot.voice, paramsFor(listener, shot.volumeScale, false));
}

void AudioSource::awake() {
    if (AudioService* service = audio()) service->addSource(*this);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    AudioService* service = audio();
    if (!service) return;
    // Stopping returns the one-shot voices and must come before the main voice is released. It may
    // already have run through onDisable, and repeating it is harmless because the one-shot list
    // is then empty.
    stop();
    if (voice_ >= 0) service->mixer().releaseVoice(voice_);
    voice_ = -1;
    service->removeSource(*this);
}

}  // namespace velkrin
