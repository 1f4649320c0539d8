#include "platform/math/Noise.h"

#include <algorithm>

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

namespace velkrin::math {

float gradientNoise01(float x, float y) {
    // stb's noise runs about -1..1; a quarter turn of the third axis keeps it off the lattice.
    float n = stb_perlin_noise3(x, y, 0.25f, 0, 0, 0);
    return std::clamp(n * 0.5f + 0.5f, 0.0f, 1.0f);
}

}  // namespace velkrin::math
