#pragma once
#include <cstdint>
#include <memory>

#include "platform/image/Image.h"

/// Procedural tiling textures (deterministic; the renderer makes their mipmaps). They are
/// mostly light and grey so that a material's colour gives the hue.
namespace velkrin::art::textures {

std::shared_ptr<Image> noiseGround(int size = 128);
std::shared_ptr<Image> asphalt(int size = 128);
std::shared_ptr<Image> brick(int size = 128);
std::shared_ptr<Image> concrete(int size = 128);
std::shared_ptr<Image> wood(int size = 128);
std::shared_ptr<Image> metal(int size = 128);
std::shared_ptr<Image> skin(int size = 64);
std::shared_ptr<Image> cloth(int size = 64);
/// A white disc fading to transparent at its rim: the particles' sprite.
std::shared_ptr<Image> softDot(int size = 32);

/// Smooth tiling value noise in 0..1 at (x, y) in cells of a `period`-cell tile.
float tilingNoise(float x, float y, int period, uint32_t seed);

}  // namespace velkrin::art::textures
