/*
 * Measures the length, loudness and end samples of the jump, catch-breath and gasp clips, so that
 * one that is inaudible, too long or starts or stops with a click fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/sound/BreathSounds.h"

namespace velkrin {
namespace {

TEST(BreathSounds, EachBreathIsAudibleShortAndStartsAndEndsOnSilence) {
    const content::BreathSounds& s = content::breathSounds();
    for (const ClipRef& clip : {s.jump, s.catchBreath, s.gasp}) {
        // A null clip ends the whole test here, because the lines below dereference it.
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->name());
        EXPECT_GT(clip->length(), 0.1);
        EXPECT_LT(clip->length(), 3.0);
        const size_t size = clip->samples().size();
        float peak = 0;
        for (size_t i = 0; i < size; ++i) peak = std::max(peak, std::abs(clip->sample(i)));
        EXPECT_GT(peak, 0.2f);
        EXPECT_LT(peak, 1.0f);
        EXPECT_NEAR(clip->sample(0), 0, 1e-3f);
        EXPECT_NEAR(clip->sample(size - 1), 0, 1e-3f);
    }
}

}  // namespace
}  // namespace velkrin
