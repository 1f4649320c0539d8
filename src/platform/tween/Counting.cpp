/*
 * Looks up a time per unit by the size of the change and multiplies.
 */
#include "platform/tween/Counting.h"

#include <cmath>

namespace velkrin {

float countingDuration(float from, float to) {
    struct Band {
        float upTo;
        float secondsPerUnit;
    };
    static constexpr Band kBands[] = {{5, 0.1f},   {10, 0.08f},  {15, 0.05f},
                                      {50, 0.02f}, {100, 0.01f}, {200, 0.005f}};
    float units = std::fabs(to - from);
    // The first band that fits rates the whole change: 12 units take 12 * 0.05 = 0.6 s.
    for (const Band& band : kBands)
        if (units <= band.upTo) return units * band.secondsPerUnit;
    return units * 0.002f;
}

}  // namespace velkrin
