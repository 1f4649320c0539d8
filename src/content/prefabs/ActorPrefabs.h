#pragma once

namespace velkrin {
class Engine;
}

namespace velkrin::content {

/// Adds the scripted actors' bodies, which level files place as props and give their
/// scripts, and the end cut-scene instantiates: "Villain", "Survivor", "EatingDog",
/// "IntroZombie" (the zombies a villain rules, models only: they neither hunt nor count as
/// kills), "RescueHelicopter" and "ObjectiveMarker" (over an objective).
void registerActorPrefabs(Engine& engine);

}  // namespace velkrin::content
