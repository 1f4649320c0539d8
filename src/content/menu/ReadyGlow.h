#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin::content {

/// Makes the image on its object breathe: its alpha swings between `low` and `high` on real
/// time, so a quest ready to claim catches the eye (it runs only while shown).
class ReadyGlow : public Behaviour {
public:
    float low = 0.15f;
    float high = 0.85f;
    float cyclesPerSecond = 1.1f;

    void update() override;
};

}  // namespace velkrin::content
