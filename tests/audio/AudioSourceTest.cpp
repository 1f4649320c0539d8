#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioFixture.h"
#include "platform/audio/AudioListener.h"

namespace velkrin {
namespace {

using test::AudioScene;
using test::constantClip;
using test::kRate;

TEST(AudioSourceTest, TwoOverlappingScheduledShotsBothSound) {
    AudioScene scene;
    auto shot = constantClip(0.1, 0.25f);
    auto* first = scene.source(shot);
    auto* second = scene.source(shot);
    first->playScheduled(0.1);
    second->playScheduled(0.15);
    scene.run(0.4);
    EXPECT_EQ(scene.at(0.099), 0.0f);
    EXPECT_EQ(scene.at(0.12), 0.25f);
    EXPECT_EQ(scene.at(0.17), 0.5f);  // both at once: the second does not cut the first off
    EXPECT_EQ(scene.at(0.22), 0.25f);
    EXPECT_EQ(scene.at(0.26), 0.0f);
    EXPECT_FALSE(first->isPlaying());
}

TEST(AudioSourceTest, PauseThenPlayContinuesFromTheSamePosition) {
    AudioScene scene;
    const int length = kRate;
    auto* music = scene.source(test::makeClip(1, [&](int i) { return 0.1f + 0.5f * i / length; }));
    music->play();
    scene.run(0.2);
    music->pause();
    scene.run(0.02);  // the pause reaches the mixer
    const double pausedAt = music->time();
    EXPECT_FALSE(music->isPlaying());
    scene.run(0.3);
    EXPECT_EQ(music->time(), pausedAt);
    EXPECT_EQ(scene.at(0.45), 0.0f);
    music->play();  // a paused source continues rather than restarting
    EXPECT_TRUE(music->isPlaying());
    scene.run(0.1);

    // The first sound after the gap is the clip's sample at the paused position.
    auto& out = scene.audio->captured();
    size_t resumed = static_cast<size_t>(0.5 * kRate);
    while (out[2 * resumed] == 0.0f) ++resumed;
    EXPECT_NEAR(out[2 * resumed], 0.1f + 0.5f * static_cast<float>(pausedAt * kRate) / length,
                test::kPcmStep);
    EXPECT_GT(music->time(), pausedAt);
}

TEST(AudioSourceTest, PlaceInTheWorldSetsLoudnessAndSide) {
    struct Case {
        Vec3 position;
        float listenerYaw;
        int louderChannel;  // 0 left, 1 right
    };
    for (const Case& c : {Case{{5, 0, 0}, 0, 1}, Case{{-5, 0, 0}, 0, 0}, Case{{5, 0, 0}, 180, 0},
                          Case{{0, 0, 5}, 90, 0}}) {
        AudioScene scene;
        Object* ears = scene.engine.createObject("Ears");
        ears->addComponent<AudioListener>();
        ears->transform().setEulerAngles({0, c.listenerYaw, 0});
        auto* s = scene.source(constantClip(1, 0.5f), c.position);
        s->spatialBlend = 1;
        s->play();
        scene.run(0.2);
        double louder = scene.energy(0.05, 0.15, c.louderChannel);
        double quieter = scene.energy(0.05, 0.15, 1 - c.louderChannel);
        EXPECT_GT(louder, 2 * quieter)
            << c.position.x << "," << c.position.z << " yaw " << c.listenerYaw;
        EXPECT_GT(quieter, 0.0);
    }
}

TEST(AudioSourceTest, FarSourceIsQuieterAndAPlainStereoSourceIsNot) {
    AudioScene scene;
    auto clip = constantClip(1, 0.5f);
    auto* near = scene.source(clip, {0, 0, 2});
    auto* far = scene.source(clip, {0, 0, 20});
    near->spatialBlend = far->spatialBlend = 1;
    near->play();
    scene.run(0.1);
    near->stop();
    far->play();
    scene.run(0.1);
    far->spatialBlend = 0;  // the 2D part ignores distance
    scene.run(0.1);
    double nearEnergy = scene.energy(0.03, 0.08, 0);
    double farEnergy = scene.energy(0.13, 0.18, 0);
    EXPECT_NEAR(farEnergy / nearEnergy, 0.01, 0.002);  // 1/r amplitude: 10x farther, 1/100 energy
    EXPECT_FLOAT_EQ(scene.at(0.25), 0.5f);
}

TEST(AudioSourceTest, LinearRolloffIsSilentBeyondTheMaximumDistance) {
    SpatialSettings s{1, 1, 0, 1, 10, true};
    EXPECT_FLOAT_EQ(Spatializer::attenuation(s, 0.5f), 1);
    EXPECT_FLOAT_EQ(Spatializer::attenuation(s, 5.5f), 0.5f);
    EXPECT_FLOAT_EQ(Spatializer::attenuation(s, 12), 0);
    s.linearRolloff = false;
    EXPECT_FLOAT_EQ(Spatializer::attenuation(s, 4), 0.25f);
    EXPECT_FLOAT_EQ(Spatializer::attenuation(s, 40), 0.1f);  // stops falling at the maximum
}

TEST(AudioSourceTest, NullClockAdvancesWithUnscaledEngineTime) {
    AudioScene scene;
    scene.engine.time().timeScale = 0;  // a frozen game still has a running audio clock
    scene.run(1.0, 0.25);
    EXPECT_NEAR(scene.audio->dspTime(), 1.0, 1.0 / kRate);
    scene.audio->setSuspended(true);
    scene.run(0.5);
    EXPECT_NEAR(scene.audio->dspTime(), 1.0, 1.0 / kRate);
    scene.audio->setSuspended(false);
    scene.run(0.5, 1.0 / 60);
    EXPECT_NEAR(scene.audio->dspTime(), 1.5, 2.0 / kRate);
}

TEST(AudioSourceTest, OneShotsLayerOverTheClipAndEndOnTheirOwn) {
    AudioScene scene;
    auto* s = scene.source(constantClip(1, 0.25f));
    s->loop = true;
    s->play();
    s->playOneShot(constantClip(0.05, 0.25f), 2);
    scene.run(0.2);
    EXPECT_EQ(scene.at(0.03), 0.75f);
    EXPECT_EQ(scene.at(0.1), 0.25f);
    EXPECT_TRUE(s->isPlaying());
    s->object().setActive(false);  // disabling a source silences it
    scene.run(0.1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(scene.at(0.28), 0.0f);
}

// A clip known by its length alone (headless) plays on time and adds nothing to the mix.
TEST(AudioSourceTest, ASilentClipPlaysForItsLengthWithoutSound) {
    AudioScene scene;
    auto* loud = scene.source(constantClip(1, 0.25f));
    loud->loop = true;
    loud->play();
    auto* silent =
        scene.source(std::make_shared<AudioClip>("lengths only", 1, kRate, int64_t(kRate / 10)));
    silent->play();
    scene.run(0.05);
    EXPECT_TRUE(silent->isPlaying());
    EXPECT_EQ(scene.at(0.03), 0.25f);
    scene.run(0.1);
    EXPECT_FALSE(silent->isPlaying());
}

TEST(AudioSourceTest, PlayOnAwakeStartsAClipWhenTheSourceIsEnabled) {
    AudioScene scene;
    Object* o = scene.engine.createObject("Ambient");
    o->setActive(false);
    auto* s = o->addComponent<AudioSource>();
    s->clip = constantClip(1, 0.5f);
    s->loop = true;
    o->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    scene.run(1.5);
    EXPECT_TRUE(s->isPlaying());  // looping past its end
    EXPECT_EQ(scene.at(1.2), 0.5f);
}

}  // namespace
}  // namespace velkrin

namespace velkrin {
namespace {

// With a window the service opens the system's device (the tests' dummy driver), whose
// thread pulls blocks while the game thread keeps sending commands.
TEST(AudioDeviceTest, DeviceThreadMixesWhatTheGameSends) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a real-time device that needs no sound card
    Engine engine;
    auto& audio = engine.addService<AudioService>(AudioService::Output::System);
    if (!audio.hasDevice()) GTEST_SKIP() << "no audio driver on this machine";
    engine.scenes().add("t", [](SceneBuild&) {});
    engine.scenes().load("t");
    auto* s = engine.createObject("Source")->addComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = test::constantClip(0.05, 0.5f);
    const double began = audio.dspTime();
    for (int i = 0; i < 100 && audio.dspTime() - began < 0.3; ++i) {
        if (i % 5 == 0) s->play();
        s->volume = 0.5f + 0.005f * static_cast<float>(i);
        engine.step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(audio.dspTime(), began);
}

}  // namespace
}  // namespace velkrin
