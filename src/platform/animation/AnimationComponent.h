#pragma once
#include "platform/core/Component.h"

namespace velkrin {

/// Base of the clip player and the animator: advanced by the animation system while
/// enabled and active.
class AnimationComponent : public Component {
public:
    ~AnimationComponent() override;
    void onEnable() override;
    void onDisable() override;
    /// Moves time on by `dt` seconds and writes the pose.
    virtual void advance(float dt) = 0;

private:
    bool registered_ = false;
};

}  // namespace velkrin
