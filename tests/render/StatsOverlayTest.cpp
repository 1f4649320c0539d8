#include "RenderFixture.h"

#include "app/RunStats.h"
#include "app/StatsOverlay.h"

namespace velkrin::test {
namespace {

class StatsOverlayTest : public RenderFixture {};

// F3 toggles the figures: a shaded box with light text in the top-left corner over the
// scene, gone again on the second press.
TEST_F(StatsOverlayTest, TheOverlayShadesTheCornerWithLightTextAndGoesWhenToggledAgain) {
    cube({0, 0, 15}, Color::red())->transform().setLocalScale(Vec3(20));  // fills the view
    RunStats stats;
    RenderStats drawn;
    drawn.drawCalls = 12;
    for (int i = 0; i < 30; ++i) stats.addFrame(0.004, drawn);
    StatsOverlay overlay(*renderer, stats);

    overlay.toggle();
    ASSERT_TRUE(overlay.shown());
    Image shot = frame();
    int light = 0, shaded = 0;
    for (int y = 10; y < kHeight; ++y)
        for (int x = 10; x < kWidth; ++x) {
            Color c = at(shot, x, y);
            light += c.g > 0.5f ? 1 : 0;                 // white text over red
            shaded += c.r < 0.6f && c.g < 0.1f ? 1 : 0;  // the box darkens the red
        }
    EXPECT_GT(light, 10) << "the figures are written";
    EXPECT_GT(shaded, 100) << "the box shades the scene behind the text";
    EXPECT_NEAR(at(shot, 2, 2).r, 1.0f, 0.02f) << "the margin leaves the very corner alone";

    overlay.toggle();
    shot = frame();
    EXPECT_NEAR(at(shot, 20, 20).r, 1.0f, 0.02f);
    EXPECT_NEAR(at(shot, 20, 20).g, 0.0f, 0.02f);
}

}  // namespace
}  // namespace velkrin::test
