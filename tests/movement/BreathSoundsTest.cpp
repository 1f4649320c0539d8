#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/sound/BreathSounds.h"

namespace velkrin {
namespace {

TEST(BreathSounds, EachBreathIsAudibleShortAndStartsAndEndsOnSilence) {
    const content::BreathSounds& s = content::breathSounds();
    for (const ClipRef& clip : {s.jump, s.catchBreath, s.gasp}) {
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->name());
        EXPECT_GT(clip->length(), 0.1);
        EXPECT_LT(clip->length(), 3.0);
        const auto& v = clip->samples();
        float peak = 0;
        for (float x : v) peak = std::max(peak, std::abs(x));
        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_NEAR(v.front(), 0, 1e-3f);
        EXPECT_NEAR(v.back(), 0, 1e-3f);
    }
}

}  // namespace
}  // namespace velkrin
