#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// A hanging prop (the apples of a fruit stall): held up until the first hit or knock, then
/// it drops with a sound.
class AppleFall : public Behaviour {
public:
    /// A hit of any strength lets it fall.
    void ApplyDamage(float damage);
    void onCollisionEnter(const Collision& collision) override;

private:
    void fall();
};

}  // namespace velkrin
