#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/VoiceParams.h"

namespace velkrin {

/// Our own float mixer: a fixed set of voices summed into 48 kHz stereo, master volume and a
/// limiter on the bus. The game thread sends commands; the audio thread (or the null device
/// on the game thread) renders blocks. Commands are swapped out under a short lock at the
/// start of a block; nothing else is shared but a few atomics.
class AudioMixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kMaxVoices = 256;

    AudioMixer();

    // ---- game thread ----
    /// A free voice, or -1 when all are taken.
    int acquireVoice();
    /// Stops the voice and gives it back.
    void releaseVoice(int voice);
    /// Starts `clip` on the voice at output frame `startFrame` (< 0: at the next block) and
    /// returns the serial that identifies this play.
    uint32_t play(int voice, ClipRef clip, const VoiceParams& params, int64_t startFrame = -1);
    void setParams(int voice, const VoiceParams& params);
    void pause(int voice);
    void resume(int voice);
    void stop(int voice);
    /// True from `play` until the clip ends or is stopped (a scheduled play counts).
    bool isPlaying(int voice, uint32_t serial) const;
    /// Playback position in clip frames, as of the last rendered block.
    double position(int voice) const;

    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_.load(std::memory_order_relaxed); }
    int64_t framesRendered() const { return framesRendered_.load(std::memory_order_acquire); }
    /// The audio clock: seconds of output rendered so far.
    double dspTime() const { return static_cast<double>(framesRendered()) / kSampleRate; }

    // ---- audio thread ----
    /// Mixes `frames` frames of interleaved stereo into `out` (overwritten).
    void render(float* out, int frames);
    /// Moves every voice and the clock on by `frames` without producing sound.
    void advance(int frames);

private:
    enum class CommandKind { Play, Params, Pause, Resume, Stop };
    struct Command {
        CommandKind kind;
        int voice;
        uint32_t serial;
        ClipRef clip;
        VoiceParams params;
        int64_t startFrame;
    };
    enum class VoiceState { Idle, Waiting, Playing };
    struct Voice {
        ClipRef clip;
        VoiceState state = VoiceState::Idle;
        bool paused = false;
        int64_t startFrame = 0;
        double position = 0;
        VoiceParams params;
        float gainLeft = 0, gainRight = 0;  // current gains, ramping towards params
        uint32_t serial = 0;
    };
    struct VoiceStatus {
        std::atomic<uint32_t> endedSerial{0};
        std::atomic<double> position{0};
    };

    void post(Command command);
    void applyCommands();
    void apply(const Command& c);
    template <bool Output>
    void processBlock(float* out, int frames);
    /// Mixes one voice into `out`; false once its clip has ended.
    bool runVoice(Voice& v, float* out, int frames);
    /// Moves one voice on as far as mixing it would; false once its clip has ended.
    bool skipVoice(Voice& v, int frames);
    void finish(int index, Voice& v);

    // Game side.
    std::vector<int> freeVoices_;
    std::array<uint32_t, kMaxVoices> serials_{};
    std::mutex commandLock_;
    std::vector<Command> pending_;

    // Audio side.
    std::vector<Command> working_;
    std::array<Voice, kMaxVoices> voices_;
    Limiter limiter_{kSampleRate};
    float appliedMaster_ = 1;

    // Shared.
    std::array<VoiceStatus, kMaxVoices> status_;
    std::atomic<float> masterVolume_{1};
    std::atomic<int64_t> framesRendered_{0};
};

}  // namespace velkrin
