/*
 * Checks that readable lifts a mood's ambient light to kReadableAmbient when it is darker, and
 * otherwise returns it unchanged.
 */
#include <gtest/gtest.h>

#include "content/mission/MissionLighting.h"

namespace velkrin::content {
namespace {

// The level that is held against the floor: sky and ground luminance averaged with equal weight.
float standing(const LightingMood& m) {
    return 0.5f * (luminance(m.ambientSky) + luminance(m.ambientGround));
}

TEST(MissionLightingTest, ADarkMoodIsRaisedToTheReadableFloorKeepingItsHue) {
    LightingMood night;
    night.ambientSky = {0.1f, 0.12f, 0.2f, 1};
    night.ambientGround = {0.05f, 0.04f, 0.03f, 1};
    LightingMood raised = readable(night);
    EXPECT_NEAR(standing(raised), kReadableAmbient, 1e-4f);
    // Blue over red is 0.2 / 0.1 = 2 before the raise and must stay 2, so both channels have to
    // grow by the same factor.
    EXPECT_NEAR(raised.ambientSky.b / raised.ambientSky.r, 2.0f, 1e-4f) << "still blue";
    EXPECT_NEAR(raised.ambientGround.r / raised.ambientGround.b, night.ambientGround.r / 0.03f,
                1e-4f);
    EXPECT_EQ(raised.fogColor, night.fogColor) << "only the ambient light changes";

    LightingMood day;  // a morning bright enough as it is
    day.ambientSky = {0.5f, 0.54f, 0.62f, 1};
    day.ambientGround = {0.26f, 0.24f, 0.2f, 1};
    EXPECT_EQ(readable(day).ambientSky, day.ambientSky);
    EXPECT_EQ(readable(day).ambientGround, day.ambientGround);

    // Scaling cannot lift zero, so black has to reach the floor some other way than by a common
    // factor.
    LightingMood black;
    black.ambientSky = black.ambientGround = Color::black();
    EXPECT_NEAR(standing(readable(black)), kReadableAmbient, 1e-4f) << "no light at all";
}

}  // namespace
}  // namespace velkrin::content
