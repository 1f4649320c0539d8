#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace velkrin {

/// A dot on the minimap for the object it sits on (an enemy, an objective).
class MinimapMarker : public Component {
public:
    Color color{0.9f, 0.15f, 0.1f};
    float size = 7;  // pixels
    bool hidden() const { return hidden_; }
    void hide() { hidden_ = true; }
    void show() { hidden_ = false; }
    /// Removes the marker from the map at once (its object stays).
    void destroyImmediate();

    void onEnable() override;
    void onDisable() override;

private:
    bool hidden_ = false;
};

}  // namespace velkrin
