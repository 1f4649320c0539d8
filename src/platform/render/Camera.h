#pragma once
#include <cstdint>

#include "platform/math/Math.h"
#include "platform/render/RenderComponent.h"

namespace velkrin {

class Engine;

/// A view into the scene. Cameras draw in ascending depth into the same picture, each
/// only the layers in its culling mask: the weapon camera (higher depth, clears depth only)
/// draws the view model over the main camera's world.
class Camera : public RenderComponent {
public:
    enum class Clear { Sky, SolidColor, DepthOnly, Nothing };

    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    uint32_t cullingMask = ~0u;  // bit n: layer n is drawn
    float depth = 0;
    Clear clearFlags = Clear::Sky;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* main(const Engine& engine);

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;
    /// World point to screen pixels from the top-left corner; z is the distance in front of
    /// the camera (negative: behind it).
    Vec3 worldToScreenPoint(const Vec3& world, int screenWidth, int screenHeight) const;
    /// The ray from the camera through a screen pixel: origin and unit direction.
    void screenPointToRay(const Vec2& pixel, int screenWidth, int screenHeight, Vec3& origin,
                          Vec3& direction) const;

    void setLayerVisible(int layer, bool visible);
    bool layerVisible(int layer) const { return (cullingMask >> layer) & 1u; }
};

}  // namespace velkrin
