#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace velkrin {

/// A picture effect on a camera's object: while enabled (and the camera drawn), the 3D
/// picture loses colour and takes the tint (the failed look).
class ColorCorrection : public Component {
public:
    /// 1 keeps the colours, 0 leaves grey only.
    float saturation = 0.1f;
    /// Multiplies the result.
    Color tint{1.0f, 0.78f, 0.66f, 1};
};

}  // namespace velkrin
