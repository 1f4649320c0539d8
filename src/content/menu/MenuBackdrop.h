#pragma once

namespace velkrin {
class Engine;
class Object;
}  // namespace velkrin

namespace velkrin::content {

/// The 3D scene behind the menu: a night street with a burning barrel, seen by a camera
/// that circles it slowly. Returns the barrel's fire.
Object* buildMenuBackdrop(Engine& engine);

}  // namespace velkrin::content
