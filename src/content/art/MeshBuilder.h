#pragma once
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/render/Mesh.h"

namespace velkrin::art {

/// Builds flat-shaded meshes face by face (the game's low-poly look: every face keeps its
/// own normal). Faces are given clockwise as seen from their front.
class MeshBuilder {
public:
    explicit MeshBuilder(std::string name) : mesh_(std::make_shared<Mesh>(std::move(name))) {}

    void triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec2& ua, const Vec2& ub,
                  const Vec2& uc);
    /// a, b, c, d clockwise from the front; texture corners (0,0) (0,1) (1,1) (1,0) scaled.
    void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
              const Vec2& uvScale = {1, 1});
    /// A convex polygon given in either winding; it is turned to face `outward`, and its
    /// texture is projected on the plane it faces most (one repeat per metre).
    void polygon(std::initializer_list<Vec3> points, const Vec3& outward);
    std::shared_ptr<Mesh> finish();

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace velkrin::art
