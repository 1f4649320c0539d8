#pragma once

namespace velkrin {
class Engine;
class MenuS;
class Object;
}  // namespace velkrin

namespace velkrin::content {

/// The menu's backdrop pieces that the panels show, hide or mute.
struct MenuBackdrop {
    /// The barrel's fire, which some panels hide.
    Object* fire = nullptr;
    /// The actors' player, whose sources follow the sound switch.
    MenuS* actors = nullptr;
};

/// The 3D scene behind the menu: a night street with a burning barrel, a zombie beating on
/// a car, a wounded zombie and two dogs, seen by a camera that swings slowly to and fro
/// over the set.
MenuBackdrop buildMenuBackdrop(Engine& engine);

}  // namespace velkrin::content
