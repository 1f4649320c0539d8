#pragma once

namespace velkrin {
class Engine;
class MenuS;
class Object;
namespace art {
class ArtKit;
}
}  // namespace velkrin

namespace velkrin::content {

/// The backdrop's actors round the burning barrel: a zombie beating on a car, a wounded
/// zombie against a wall, two dogs, their six sound sources and `MenuS`, which plays them.
MenuS& buildMenuActors(Engine& engine, art::ArtKit& kit, Object* level);

}  // namespace velkrin::content
