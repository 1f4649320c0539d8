#pragma once
#include <array>

namespace velkrin {
class Engine;
}

namespace velkrin::content {

/// The scripted actors' bodies, which level files place as props and give their scripts,
/// and the end cut-scene instantiates: a villain, a survivor, an eating dog, the zombies a
/// villain rules (models only: they neither hunt nor count as kills), a rescue helicopter
/// and a marker over an objective.
inline constexpr std::array<const char*, 6> kActorTemplates{
    "Villain", "Survivor", "EatingDog", "IntroZombie", "RescueHelicopter", "ObjectiveMarker"};

void registerActorPrefabs(Engine& engine);

}  // namespace velkrin::content
