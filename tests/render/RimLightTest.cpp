#include "RenderFixture.h"

namespace velkrin::test {
namespace {

/// A scene without sun, lamps or ambient light: whatever shows is the surface's own rim.
class RimLightTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        renderer->settings().ambientSky = Color::black();
        renderer->settings().ambientGround = Color::black();
    }
    /// A lit grey cube 3 m ahead, turned `yaw` degrees, with the rim colour `rim`.
    void litCube(float yaw, const Color& rim) {
        MeshRenderer* r = cube({0, 0, 3}, {0.5f, 0.5f, 0.5f});
        r->transform().setEulerAngles({0, yaw, 0});
        r->material().lit = true;
        r->material().rim = rim;
    }
};

TEST_F(RimLightTest, TheRimLightsSurfacesTurnedFromTheEyeAndLeavesThoseFacingIt) {
    struct Case {
        float yaw;
        Color rim;
        bool shows;
    };
    const Case cases[] = {
        {45, Color::white(), true},   // both visible faces turned 45 degrees away
        {0, Color::white(), false},   // the face looks straight at the eye
        {45, Color::black(), false},  // no rim: unlit in the dark
    };
    for (const Case& c : cases) {
        engine.scenes().load("test");
        camera = addCamera("Main Camera", 0, Camera::Clear::SolidColor, ~0u);
        litCube(c.yaw, c.rim);
        float seen = centre(frame()).r;
        if (c.shows)
            EXPECT_GT(seen, 0.1f) << "yaw " << c.yaw;
        else
            EXPECT_LT(seen, 0.02f) << "yaw " << c.yaw;
    }
}

}  // namespace
}  // namespace velkrin::test
