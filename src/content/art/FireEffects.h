#pragma once

namespace velkrin {
class Object;
class ParticleSystem;
}  // namespace velkrin

namespace velkrin::art {

class ArtKit;

/// Flames rising from `parent` (a child "Flames"), `size` 1 for a burning barrel.
ParticleSystem* addFlames(Object& parent, ArtKit& kit, float size = 1);
/// Smoke drifting up from above the flames (a child "Smoke").
ParticleSystem* addSmoke(Object& parent, ArtKit& kit, float size = 1);

}  // namespace velkrin::art
