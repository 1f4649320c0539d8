#pragma once
#include "platform/math/Math.h"

namespace velkrin::content::theme {

// A dark, worn military look: near-black panels, bone-white text, amber for what matters,
// red for danger.
inline constexpr Color kPanel{0.07f, 0.08f, 0.07f, 0.88f};
inline constexpr Color kPanelLight{0.15f, 0.16f, 0.14f, 0.92f};
inline constexpr Color kButton{0.22f, 0.24f, 0.19f, 0.95f};
inline constexpr Color kAccent{0.93f, 0.68f, 0.18f, 1.0f};
inline constexpr Color kDanger{0.85f, 0.16f, 0.12f, 1.0f};
inline constexpr Color kGood{0.42f, 0.78f, 0.32f, 1.0f};
inline constexpr Color kText{0.93f, 0.91f, 0.85f, 1.0f};
inline constexpr Color kTextDim{0.66f, 0.65f, 0.6f, 1.0f};
inline constexpr Color kShade{0, 0, 0, 0.6f};

}  // namespace velkrin::content::theme
