/*
 * Drives an AudioMixer directly, with no engine or audio device, so the test alone decides when
 * time passes. The tests take a voice, start a clip on it, then render or advance block by block
 * and check samples, positions and whether the play goes on. The serial returned by play goes with
 * the voice number whenever a test asks about that particular play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AudioFixture.h"

namespace velkrin {
namespace {

using test::constantClip;
using test::kRate;

// Blocks land back to back as interleaved stereo, so frame i has its left sample at 2 * i and its
// right at 2 * i + 1. The mixer keeps its place between calls: a second call continues where the
// first ended.
std::vector<float> renderBlocks(AudioMixer& mixer, int blocks, int blockFrames = 512) {
    std::vector<float> out(2 * static_cast<size_t>(blocks * blockFrames));
    for (int b = 0; b < blocks; ++b) mixer.render(out.data() + 2 * b * blockFrames, blockFrames);
    return out;
}

TEST(MixerTest, ScheduledClipStartsOnItsExactSample) {
    // 511 and 512 sit on either side of a block edge, and 1234 falls inside the third block. Eight
    // blocks give 4096 frames, enough to reach 3000.
    for (int64_t start : {0, 1, 511, 512, 1234, 3000}) {
        AudioMixer mixer;
        int voice = mixer.acquireVoice();
        mixer.play(voice, constantClip(0.01, 0.5f), {}, start);
        auto out = renderBlocks(mixer, 8);
        // Start 0 has no frame before it, and the index would be negative.
        if (start > 0) {
            EXPECT_EQ(out[2 * (start - 1)], 0.0f) << "start " << start;
        }
        EXPECT_EQ(out[2 * start], 0.5f) << "start " << start;
        EXPECT_EQ(out[2 * start + 1], 0.5f) << "start " << start;
    }
}

TEST(MixerTest, PitchResamplesAndZeroPitchHoldsTheVoiceSilent) {
    AudioMixer mixer;
    // Each sample encodes its own frame number, so an output value tells which clip frame was
    // read.
    auto clip = test::makeClip(0.1, [](int i) { return i * 1e-4f; });
    int fast = mixer.acquireVoice();
    uint32_t fastPlay = mixer.play(fast, clip, {1, 0, 2.0f, false});
    int held = mixer.acquireVoice();
    uint32_t heldPlay = mixer.play(held, clip, {0, 1, 0.0f, false});
    auto out = renderBlocks(mixer, 5, 960);                  // 0.1 s
    EXPECT_NEAR(out[2 * 100], 200 * 1e-4f, test::kPcmStep);  // twice the rate: frame 100 reads 200
    EXPECT_NEAR(out[2 * 101], 202 * 1e-4f, test::kPcmStep);
    EXPECT_EQ(out[2 * 2400 + 2], 0.0f);  // the 0.1 s clip ended after 0.05 s
    EXPECT_FALSE(mixer.isPlaying(fast, fastPlay));
    EXPECT_EQ(out[2 * 100 + 1], 0.0f);
    EXPECT_TRUE(mixer.isPlaying(held, heldPlay));
    EXPECT_EQ(mixer.position(held), 0.0);
}

// Headless runs only move voices on; they must end, loop and report their place on the
// same block as the mixed ones, whatever the pitch and block size.
TEST(MixerTest, AdvancingWithoutOutputKeepsPaceWithMixing) {
    struct Case {
        double seconds;
        float pitch;
        bool loop;
        int blockFrames;
    };
    for (Case c :
         {Case{0.05, 1.0f, false, 512}, Case{0.05, 1.7f, false, 333}, Case{0.0213, 0.6f, false, 1},
          Case{0.05, 1.0f, true, 512}, Case{0.0371, 2.3f, true, 777}}) {
        AudioMixer mixed, advanced;
        auto clip = constantClip(c.seconds, 0.25f);
        int a = mixed.acquireVoice(), b = advanced.acquireVoice();
        uint32_t playA = mixed.play(a, clip, {1, 1, c.pitch, c.loop});
        uint32_t playB = advanced.play(b, clip, {1, 1, c.pitch, c.loop});
        std::vector<float> out(2 * static_cast<size_t>(c.blockFrames));
        // Runs for twice the clip's length at normal pitch. The slowest case, 0.6, needs about
        // 1.67 lengths, so every clip that doesn't loop ends inside the loop; a pitch below 0.5
        // would need a longer run.
        for (int block = 0; block * c.blockFrames < 2 * c.seconds * kRate; ++block) {
            mixed.render(out.data(), c.blockFrames);
            advanced.advance(c.blockFrames);
            ASSERT_EQ(mixed.isPlaying(a, playA), advanced.isPlaying(b, playB))
                << c.seconds << " s at pitch " << c.pitch << ", block " << block;
            if (mixed.isPlaying(a, playA)) {
                // For a loop only the place within the clip counts, not how many rounds led there.
                auto wrapped = [&](double at) {
                    return c.loop ? std::fmod(at, clip->frames()) : at;
                };
                ASSERT_NEAR(wrapped(mixed.position(a)), wrapped(advanced.position(b)), 1e-6)
                    << c.seconds << " s at pitch " << c.pitch << ", block " << block;
            }
        }
        EXPECT_EQ(advanced.isPlaying(b, playB), c.loop);
    }
}

TEST(MixerTest, MasterVolumeZeroIsSilence) {
    AudioMixer mixer;
    mixer.play(mixer.acquireVoice(), constantClip(1, 0.7f), {});
    auto loud = renderBlocks(mixer, 1);
    EXPECT_NEAR(loud[0], 0.7f, test::kPcmStep);
    mixer.setMasterVolume(0);
    renderBlocks(mixer, 1);  // fades over one block, so the change does not click
    for (float s : renderBlocks(mixer, 4)) ASSERT_EQ(s, 0.0f);
}

TEST(MixerTest, LimiterKeepsAPileOfLoudVoicesBelowFullScale) {
    AudioMixer mixer;
    // Unlimited, the eight voices would add up to 4.8.
    for (int i = 0; i < 8; ++i) mixer.play(mixer.acquireVoice(), constantClip(1, 0.6f), {});
    auto out = renderBlocks(mixer, 8);
    for (float s : out) {
        ASSERT_LE(std::fabs(s), 0.98f + 1e-6f);
        ASSERT_GT(s, 0.5f);
    }
}

TEST(MixerTest, StopEndsAPlayAtOnceAndAFreedVoiceCanBeTakenAgain) {
    AudioMixer mixer;
    std::vector<int> voices;
    // A negative voice number means that none is left, which ends the loop.
    for (int v; (v = mixer.acquireVoice()) >= 0;) voices.push_back(v);
    EXPECT_EQ(voices.size(), 256u);
    uint32_t serial = mixer.play(voices[0], constantClip(1, 0.5f), {});
    EXPECT_TRUE(mixer.isPlaying(voices[0], serial));
    mixer.releaseVoice(voices[0]);
    EXPECT_FALSE(mixer.isPlaying(voices[0], serial));
    // All other voices are still taken, so only the freed one can come back.
    EXPECT_EQ(mixer.acquireVoice(), voices[0]);
    for (float s : renderBlocks(mixer, 1)) ASSERT_EQ(s, 0.0f);
}

}  // namespace
}  // namespace velkrin
