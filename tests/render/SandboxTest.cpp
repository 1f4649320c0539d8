/*
 * Builds the sandbox scene with the game's content code and checks that it draws as a living
 * scene: a character's head moves, the picture has many colours, particles exist and the draw
 * count stays low. The fixture's setup runs first and supplies the window, the renderer and a
 * camera, which is then put aside for the sandbox's own.
 */
#include <gtest/gtest.h>

#include <set>

#include "RenderFixture.h"
#include "content/testbeds/SandboxScene.h"
#include "platform/animation/AnimationSystem.h"

namespace velkrin::test {
namespace {

class SandboxTest : public RenderFixture {
protected:
    void SetUp() override {
        engine.addService<AnimationSystem>();
        RenderFixture::SetUp();
        // Gives up the tag the base fixture set, so that this camera is not found as the main one.
        camera->object().setTag("Untagged");
        camera->setEnabled(false);  // the sandbox brings its own
        engine.scenes().add("sandbox", [](SceneBuild& b) {
            content::buildSandbox(b.engine(), content::SandboxOptions{});
        });
        engine.scenes().load("sandbox");
        engine.step(1.0 / 60.0);  // the switch happens at the end of a frame
    }
};

TEST_F(SandboxTest, DrawsALitStreetWithMovingPeopleInFewDraws) {
    Object* survivor = engine.find("Survivor");
    ASSERT_TRUE(survivor);
    Quat before = survivor->find("Pelvis/Torso/Head")->transform().localRotation();
    Image shot;
    for (int i = 0; i < 30; ++i) shot = frame();
    Quat after = survivor->find("Pelvis/Torso/Head")->transform().localRotation();
    // The absolute value matters because q and -q are the same rotation. Equal rotations give 1,
    // so a result below 0.99999 means the head has turned.
    EXPECT_LT(std::abs(glm::dot(before, after)), 0.99999f);  // the idle clip moves the head

    std::set<uint32_t> colours;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const uint8_t* p = shot.pixel(x, y);
            // Keeps the top 5 bits of each channel, packed into 15 bits, so shades in the same
            // band of 8 count once: 200 and 207 both give 25. Tiny differences alone then can't
            // reach the 100 colours.
            colours.insert(uint32_t(p[0] >> 3) << 10 | uint32_t(p[1] >> 3) << 5 | (p[2] >> 3));
        }
    EXPECT_GT(colours.size(), 100u) << "a flat picture: nothing lit was drawn";
    EXPECT_LT(renderer->stats().drawCalls, 150);
    EXPECT_GT(renderer->stats().particles, 0);
}

}  // namespace
}  // namespace velkrin::test
