#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/render/DrawList2D.h"

namespace velkrin {

class MinimapMarker;

/// A square map in a corner of the HUD, turned with the object it follows (the player, at
/// its centre), showing the markers within `range` metres.
class Minimap : public Component, public Layer2D {
public:
    Ref<Object> center;
    float range = 70;        // metres from the centre to the map's edge: the fight fits
    float sizePixels = 170;  // at a 720-pixel-high screen
    float margin = 16;
    float top = 110;  // below the HUD's top bar
    Color background{0.08f, 0.1f, 0.09f, 0.7f};
    Color frame{0.75f, 0.8f, 0.75f, 0.9f};
    Color self{0.95f, 0.95f, 0.5f};
    std::string objectiveText;

    /// A piece of the level drawn under the markers: a street, a wall, a building.
    struct Footprint {
        Vec3 corners[4];  // on the ground, in order round the piece
        Color color;
    };
    /// Adds the ground plan of a box of `size` (x and z) at `centre`, turned by `yaw` degrees.
    void addFootprint(const Vec3& centre, const Vec2& size, float yaw, const Color& color);
    size_t footprintCount() const { return footprints_.size(); }

    void add(MinimapMarker& marker);
    void remove(MinimapMarker& marker);
    /// Where a world position lands on the map, in map units (-1..1 across), or nothing
    /// when it lies outside.
    bool project(const Vec3& world, Vec2& out) const;
    size_t markerCount() const;

    void onEnable() override;
    void onDisable() override;
    void build2D(DrawList2D& out, int screenWidth, int screenHeight) override;

private:
    std::vector<Ref<MinimapMarker>> markers_;
    std::vector<Footprint> footprints_;

    /// The map's origin and its axes on the ground, worked out once for all it draws.
    struct Basis {
        Vec3 origin, forward, right;
        float range;
        /// Projects without dropping what lies outside: footprints are clipped by the map's
        /// frame.
        Vec2 point(const Vec3& world) const;
    };
    Basis basis() const;
};

}  // namespace velkrin
