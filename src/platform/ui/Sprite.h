#pragma once
#include "platform/image/Image.h"

namespace velkrin::ui {

/// A picture in an atlas: its pixel rectangle and, for nine-slice drawing, the width of the
/// border that keeps its size when the sprite is stretched.
struct Sprite {
    const velkrin::Image* texture = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    float border = 0;

    bool valid() const { return texture != nullptr; }
    float aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
};

}  // namespace velkrin::ui
