#pragma once
#include "platform/math/Math.h"
#include "platform/render/RenderComponent.h"

namespace velkrin {

/// A light along its object's forward (directional, spot) or from its position (point,
/// spot). The first directional light is the sun; it casts the shadows on the quality
/// levels that have them. Point and spot lights nearest the camera light the scene, up to
/// the renderer's limit.
class Light : public RenderComponent {
public:
    enum class Type { Directional, Point, Spot };

    Type type = Type::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;      // metres, point and spot
    float spotAngle = 30;  // full cone angle in degrees
    bool shadows = false;  // directional only
};

}  // namespace velkrin
