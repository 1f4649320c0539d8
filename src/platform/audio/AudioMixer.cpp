/*
 * Turns voice commands into a stereo stream. Game-side calls append to a queue, and each block
 * empties it in order before moving any voice, so a change takes effect at a block's start at the
 * earliest. Every play gets a serial; when a clip runs out, the audio side stores that serial,
 * which tells an old play from a newer one on the same voice. Sounding and silent runs share one
 * block routine, so the clock moves alike in both.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace velkrin {

AudioMixer::AudioMixer() {
    freeVoices_.reserve(kMaxVoices);
    // Filled in descending order because voices are taken from the back: voice 0 goes out first.
    for (int i = kMaxVoices - 1; i >= 0; --i) freeVoices_.push_back(i);
    // The two queues trade buffers every block, so both get room up front.
    pending_.reserve(256);
    working_.reserve(256);
}

// ---- game thread --------------------------------------------------------------------------

int AudioMixer::acquireVoice() {
    if (freeVoices_.empty()) return -1;
    int voice = freeVoices_.back();
    freeVoices_.pop_back();
    return voice;
}

void AudioMixer::releaseVoice(int voice) {
    if (voice < 0 || voice >= kMaxVoices) return;
    // Stopping comes first so that the Stop is queued ahead of any Play from the voice's next
    // owner. Give a voice back once per acquire, as the list does not look for duplicates.
    stop(voice);
    freeVoices_.push_back(voice);
}

void AudioMixer::post(Command command) {
    std::lock_guard lock(commandLock_);
    pending_.push_back(std::move(command));
}

uint32_t AudioMixer::play(int voice, ClipRef clip, const VoiceParams& params, int64_t startFrame) {
    if (voice < 0 || voice >= kMaxVoices) return 0;
    uint32_t serial = ++serials_[voice];
    post({CommandKind::Play, voice, serial, std::move(clip), params, startFrame});
    return serial;
}

void AudioMixer::setParams(int voice, const VoiceParams& params) {
    if (voice < 0 || voice >= kMaxVoices) return;
    // Only Play reads the serial, clip and start frame, so the other commands leave them blank.
    post({CommandKind::Params, voice, 0, nullptr, params, 0});
}

void AudioMixer::pause(int voice) {
    if (voice >= 0 && voice < kMaxVoices) post({CommandKind::Pause, voice, 0, nullptr, {}, 0});
}

void AudioMixer::resume(int voice) {
    if (voice >= 0 && voice < kMaxVoices) post({CommandKind::Resume, voice, 0, nullptr, {}, 0});
}

void AudioMixer::stop(int voice) {
    if (voice < 0 || voice >= kMaxVoices) return;
    ++serials_[voice];  // the stopped play reads as ended at once
    post({CommandKind::Stop, voice, 0, nullptr, {}, 0});
}

bool AudioMixer::isPlaying(int voice, uint32_t serial) const {
    if (voice < 0 || voice >= kMaxVoices || serial == 0) return false;
    // A stop or a newer play changes the voice's serial at once; a clip that runs out is noticed
    // only after the block that ended it. The acquire pairs with the release in finish.
    return serials_[voice] == serial &&
           status_[voice].endedSerial.load(std::memory_order_acquire) != serial;
}

double AudioMixer::position(int voice) const {
    if (voice < 0 || voice >= kMaxVoices) return 0;
    return status_[voice].position.load(std::memory_order_relaxed);
}

void AudioMixer::setMasterVolume(float volume) {
    masterVolume_.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

// ---- audio thread -------------------------------------------------------------------------

void AudioMixer::applyCommands() {
    {
        std::lock_guard lock(commandLock_);
        working_.swap(pending_);
    }
    for (const Command& c : working_) apply(c);
    // Drops the commands' clip references but keeps the capacity for the next swap.
    working_.clear();
}

void AudioMixer::apply(const Command& c) {
    Voice& v = voices_[c.voice];
    switch (c.kind) {
        case CommandKind::Play:
            v.clip = c.clip;
            v.serial = c.serial;
            v.params = c.params;
            v.gainLeft = c.params.gainLeft;  // no ramp: a start lands on its exact sample
            v.gainRight = c.params.gainRight;
            v.position = 0;
            v.paused = false;
            v.startFrame = c.startFrame;
            v.state = v.clip && v.clip->frames() > 0 ? VoiceState::Waiting : VoiceState::Idle;
            // A null or empty clip ends on the spot; otherwise its serial would read as playing
            // for good.
            if (v.state == VoiceState::Idle) finish(c.voice, v);
            status_[c.voice].position.store(0, std::memory_order_relaxed);
            break;
        case CommandKind::Params:
            v.params = c.params;
            break;
        case CommandKind::Pause:
            v.paused = true;
            break;
        case CommandKind::Resume:
            v.paused = false;
            break;
        case CommandKind::Stop:
            // No ended serial is stored here, because stop has already raised the voice's serial
            // on the game side.
            v.state = VoiceState::Idle;
            v.clip.reset();
            break;
    }
}

void AudioMixer::finish(int index, Voice& v) {
    v.state = VoiceState::Idle;
    v.clip.reset();
    status_[index].endedSerial.store(v.serial, std::memory_order_release);
}

bool AudioMixer::runVoice(Voice& v, float* out, int frames) {
    const AudioClip& clip = *v.clip;
    // Clip frames per output frame: a 24 kHz clip at pitch 1 gives 0.5, so every second output
    // frame lies halfway between two samples.
    const double step = v.params.pitch * clip.sampleRate() / kSampleRate;
    // Written as a negation so that NaN is caught along with zero and negative steps; the voice
    // then keeps its place and stays alive, unheard.
    if (!(step > 0)) return true;
    const int64_t length = clip.frames();
    auto data = [&clip](int64_t i) { return clip.sample(static_cast<size_t>(i)); };
    const bool stereo = clip.channels() == 2;
    const bool loop = v.params.loop;
    float gainLeft = v.gainLeft, gainRight = v.gainRight;
    // Spreads a gain change evenly over the block to avoid a click: 0.2 to 0.7 over 500 frames
    // adds 0.001 per frame.
    const float rampLeft = (v.params.gainLeft - gainLeft) / frames;
    const float rampRight = (v.params.gainRight - gainRight) / frames;
    double pos = v.position;
    bool alive = true;
    for (int i = 0; i < frames; ++i) {
        auto index = static_cast<int64_t>(pos);
        if (index >= length) {
            if (!loop) {
                alive = false;
                break;
            }
            // Keeps the fraction, so loops do not drift: with 100 frames, 100.5 wraps to 0.5. It
            // also copes with a step longer than the clip.
            pos = std::fmod(pos, static_cast<double>(length));
            index = static_cast<int64_t>(pos);
        }
        auto frac = static_cast<float>(pos - static_cast<double>(index));
        // The last frame blends towards the first when looping, and towards silence (-1)
        // otherwise.
        int64_t next = index + 1 < length ? index + 1 : (loop ? 0 : -1);
        if (stereo) {
            float l0 = data(2 * index), r0 = data(2 * index + 1);
            float l1 = next >= 0 ? data(2 * next) : 0.0f;
            float r1 = next >= 0 ? data(2 * next + 1) : 0.0f;
            out[2 * i] += (l0 + (l1 - l0) * frac) * gainLeft;
            out[2 * i + 1] += (r0 + (r1 - r0) * frac) * gainRight;
        } else {
            float s0 = data(index);
            float s1 = next >= 0 ? data(next) : 0.0f;
            float s = s0 + (s1 - s0) * frac;
            out[2 * i] += s * gainLeft;
            out[2 * i + 1] += s * gainRight;
        }
        gainLeft += rampLeft;
        gainRight += rampRight;
        pos += step;
    }
    // Takes the exact target, so rounding from the repeated additions does not carry into the next
    // block.
    v.gainLeft = v.params.gainLeft;
    v.gainRight = v.params.gainRight;
    v.position = pos;
    return alive;
}

// Moving a voice on without mixing it is one step: it ends in this block if any of the
// block's samples would read past its clip, as the mixing loop does.
bool AudioMixer::skipVoice(Voice& v, int frames) {
    const AudioClip& clip = *v.clip;
    const double step = v.params.pitch * clip.sampleRate() / kSampleRate;
    if (!(step > 0) || frames <= 0) return true;
    const auto length = static_cast<double>(clip.frames());
    v.gainLeft = v.params.gainLeft;
    v.gainRight = v.params.gainRight;
    // The last frame read decides, not the position after it. With 100 clip frames, step 1 and
    // position 90, 10 frames read up to 99 and the voice lives; 11 would read 100 and it ends.
    const double last = v.position + step * (frames - 1);
    if (last >= length && !v.params.loop) {
        v.position = std::max(v.position, length);
        return false;
    }
    v.position = v.params.loop ? std::fmod(last + step, length) : last + step;
    return true;
}

template <bool Output>
void AudioMixer::processBlock(float* out, int frames) {
    applyCommands();
    const int64_t blockStart = framesRendered_.load(std::memory_order_relaxed);
    if constexpr (Output) std::fill(out, out + 2 * frames, 0.0f);
    for (int i = 0; i < kMaxVoices; ++i) {
        Voice& v = voices_[i];
        // A paused voice may still be waiting; if its start passes meanwhile, it begins with the
        // first block after it resumes.
        if (v.state == VoiceState::Idle || v.paused) continue;
        int offset = 0;
        if (v.state == VoiceState::Waiting) {
            if (v.startFrame >= blockStart + frames) continue;
            // A block from 48000 with a start at 48100 gives offset 100; a past or negative start
            // gives 0. As the start lies before the block's end, at least one frame is left for
            // the ramps to divide by.
            offset = static_cast<int>(std::max<int64_t>(0, v.startFrame - blockStart));
            v.state = VoiceState::Playing;
        }
        // A silent clip only moves on: it has no samples to mix.
        const bool alive = Output && !v.clip->silent()
                               ? runVoice(v, out + 2 * offset, frames - offset)
                               : skipVoice(v, frames - offset);
        if (!alive) finish(i, v);
        status_[i].position.store(v.position, std::memory_order_relaxed);
    }
    if constexpr (Output) {
        const float target = masterVolume();
        // Ramps from the gain the last block ended on, so a volume change does not click.
        const float ramp = (target - appliedMaster_) / frames;
        float gain = appliedMaster_;
        for (int i = 0; i < frames; ++i) {
            out[2 * i] *= gain;
            out[2 * i + 1] *= gain;
            gain += ramp;
        }
        limiter_.process(out, frames);
    }
    appliedMaster_ = masterVolume();
    // Released last, so a reader that sees the new clock also sees this block's positions and
    // ended serials.
    framesRendered_.store(blockStart + frames, std::memory_order_release);
}

void AudioMixer::render(float* out, int frames) {
    // The block divides by its frame count, so zero must not get through.
    if (frames > 0) processBlock<true>(out, frames);
}

void AudioMixer::advance(int frames) {
    if (frames > 0) processBlock<false>(nullptr, frames);
}

}  // namespace velkrin
