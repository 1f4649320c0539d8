#pragma once

namespace velkrin {

/// Shapes of a value animation over its normalised time t in 0..1.
enum class Ease {
    Linear,
    /// Fast start that settles: 1 - 2^(-10 t). The default of the tween service.
    OutExpo,
    /// Slow start and end, cubic.
    InOutCubic,
    /// Overshoots a little before settling; used for pop-in panels.
    OutBack,
    /// A kick to the target that swings back to rest: (1 - t) sin(6 pi t), 0 at both ends.
    Punch,
};

/// The eased progress at t (clamped to 0..1). Every ease but Punch gives 0 at 0 and 1 at 1.
float evaluateEase(Ease ease, float t);

}  // namespace velkrin
