#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace velkrin {

/// Takes a dead body away `bodyStayTime` seconds after it first runs (it stays disabled
/// until the enemy dies), leaving a puff of particles where it lay.
class RemoveBody : public Behaviour {
public:
    double startTime = 0;
    float bodyStayTime = 15;
    std::string DeathParticle;  // effect template
    Ref<Object> particleposition;
    Ref<Object> GunPickup;
    bool isbodyStartDestroy = false;

    void start() override;
    void fixedUpdate() override;
};

}  // namespace velkrin
