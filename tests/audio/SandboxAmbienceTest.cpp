/*
 * Loads the sandbox scene in an engine whose audio service captures its output, runs it for one
 * second of game time, and checks that the ambience source is playing and can be heard in the
 * captured samples. Both services are added before the scene is loaded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/testbeds/SandboxScene.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

namespace velkrin {
namespace {

TEST(SandboxAmbienceTest, TheStreetIsNotSilent) {
    Engine engine;
    auto& audio = engine.addService<AudioService>(AudioService::Output::Capture);
    engine.addService<Renderer>();
    engine.scenes().add(content::kSandboxScene, content::buildSandboxScene);
    engine.scenes().load(content::kSandboxScene);
    // Thirty steps of 1/30 s make the one second of sound searched below.
    for (int i = 0; i < 30; ++i) engine.step(1.0 / 30);

    Object* ambience = engine.find("Ambience");
    ASSERT_TRUE(ambience);
    EXPECT_TRUE(ambience->getComponent<AudioSource>()->isPlaying());
    // The peak is taken over absolute values, so a negative swing counts as much as a positive
    // one.
    float loudest = 0;
    for (float s : audio.captured()) loudest = std::max(loudest, std::fabs(s));
    EXPECT_GT(loudest, 0.05f);
}

}  // namespace
}  // namespace velkrin
