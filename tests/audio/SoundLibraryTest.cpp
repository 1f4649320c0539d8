/*
 * Checks the shared sound library as a whole: levels, the names the game asks for, duplicates, and
 * the seams of looping clips. The tests read the same SoundLibrary::shared() and change nothing in
 * it, so their order does not matter. The set of loop names links two of them, since a loop may
 * start away from zero but has to join up with its own end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/sound/SoundLibrary.h"

namespace velkrin::content {
namespace {

// A looping sound belongs in this set. That frees it from the check for a quiet first sample and
// puts it under the seam check instead; a name here that the library lacks fails the seam test.
const std::set<std::string> kLoops{"music.menu",     "music.mission", "ambient.wind",
                                   "ambient.sirens", "ambient.fire",  "ambient.drip",
                                   "ambient.hum",    "heartbeat",     "ui.count",
                                   "ui.type",        "car.engine"};

TEST(SoundLibraryTest, EverySoundIsFiniteAudibleAndWithinFullScale) {
    const auto& clips = SoundLibrary::shared().clips();
    ASSERT_FALSE(clips.empty());
    for (const auto& [name, clip] : clips) {
        ASSERT_TRUE(clip) << name;
        // An empty clip stops the test here, before its first sample is read and the energy is
        // divided by the sample count.
        ASSERT_GT(clip->frames(), 0) << name;
        double energy = 0;
        float peak = 0;
        for (size_t i = 0; i < clip->samples().size(); ++i) {
            const float s = clip->sample(i);
            peak = std::max(peak, std::fabs(s));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_LT(peak, 1.0f) << name << " is clipped";
        EXPECT_GT(peak, 0.1f) << name;
        // The root mean square catches clips that pass the peak check with one short spike: a
        // single sample of 0.5 among 48000 gives about 0.0023, below the limit. The samples of all
        // channels are counted together.
        EXPECT_GT(std::sqrt(energy / clip->samples().size()), 0.005) << name << " is near silent";
        if (!kLoops.contains(name)) {
            EXPECT_NEAR(clip->sample(0), 0, 0.05) << name << " starts with a click";
        }
    }
}

TEST(SoundLibraryTest, TheGameFindsEachOfItsSoundsAndNoTwoAreAlike) {
    const SoundLibrary& library = SoundLibrary::shared();
    std::vector<std::string> wanted{
        "shot.sniper",    "shot.rifle",    "shot.shotgun",      "shot.pistol",
        "shot.smg",       "shot.ak47",     "shot.m1911",        "shot.fnp",
        "reload.last",    "ready",         "sights.up",         "sights.down",
        "empty",          "pull.pin",      "explosion.grenade", "explosion.barrel",
        "zombie.groan.1", "zombie.attack", "zombie.hurt",       "zombie.death",
        "zombie.scream",  "dog.bark",      "dog.growl",         "dog.bite",
        "car.horn",       "car.crash",     "ui.click",          "ui.count",
        "ui.type",        "ui.swipe",      "ui.headshot",       "heartbeat",
        "music.menu",     "music.mission", "ambient.wind",      "car.engine",
        "bomber.beep",    "screamer.shriek", "ambient.sirens",  "ambient.fire",
        "ambient.drip",   "ambient.hum",   "ui.win",            "ui.lose"};
    // Surfaces are spelled out here because their names are put together from parts. For steps,
    // only the first variant of each surface is looked up.
    for (const char* surface : {"concrete", "metal", "wood", "dirt", "flesh", "water", "glass"})
        wanted.push_back(std::string("impact.") + surface);
    for (const char* surface :
         {"concrete", "dirt", "grass", "gravel", "sand", "wood", "metal", "water"})
        wanted.push_back(std::string("step.") + surface + ".1");
    for (const auto& name : wanted) EXPECT_TRUE(library.get(name)) << name;

    // The set compares whole sample vectors, so insert reports false when a second name carries
    // exactly the same samples. Sounds that differ in one sample count as distinct.
    std::set<std::vector<int16_t>> distinct;
    for (const auto& [name, clip] : library.clips())
        EXPECT_TRUE(distinct.insert(clip->samples()).second) << name << " repeats another sound";
}

TEST(SoundLibraryTest, LoopsJoinWithoutAJump) {
    for (const std::string& name : kLoops) {
        ClipRef clip = SoundLibrary::shared().get(name);
        ASSERT_TRUE(clip) << name;
        const size_t size = clip->samples().size();
        const size_t channels = static_cast<size_t>(clip->channels());
        for (size_t c = 0; c < channels; ++c) {
            // Samples are interleaved, so the last frame starts at size - channels. In a stereo
            // clip of 10 samples, channel 1 ends at index 9 and its sample before that is at 7.
            float last = clip->sample(size - channels + c), first = clip->sample(c);
            float stepInside = std::fabs(clip->sample(size - 2 * channels + c) - last);
            // The jump from the end back to the start may be larger where the wave is already
            // steep: a last step of 0.02 allows 0.05 + 0.04 = 0.09.
            EXPECT_LT(std::fabs(first - last), 0.05f + 2 * stepInside) << name << " channel " << c;
        }
    }
}

}  // namespace
}  // namespace velkrin::content
