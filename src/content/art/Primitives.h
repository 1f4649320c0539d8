#pragma once
#include <memory>

#include "platform/render/Mesh.h"

/// Low-poly meshes centred on their origin (sizes in metres); texture coordinates run one
/// unit per metre along the faces, so materials tile alike on every size.
namespace velkrin::art::primitives {

std::shared_ptr<Mesh> box(const Vec3& size = {1, 1, 1});
/// A flat rectangle facing up, `tiles` texture repeats along each side.
std::shared_ptr<Mesh> plane(float width, float depth, float tiles = 1);
std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 10, int rings = 6);
/// Along Y: the total height includes the two half-sphere caps.
std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2, int segments = 10);
std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 1, int segments = 10);
std::shared_ptr<Mesh> cone(float radius = 0.5f, float height = 1, int segments = 10);
/// A box whose edges are bevelled by `bevel` (a chamfer, in keeping with the flat style).
std::shared_ptr<Mesh> roundedBox(const Vec3& size = {1, 1, 1}, float bevel = 0.1f);

}  // namespace velkrin::art::primitives
