#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {

/// A volume that keeps a group of enemies hidden until the player walks into it, then lets
/// them out and removes itself, so it fires once.
class MonsterTrigger : public Behaviour {
public:
    std::vector<Ref<Object>> npcsToTrigger;

    void start() override;
    void onTriggerEnter(Collider& other) override;
};

/// Shows or hides every object of `objects` that still exists.
void setAllActive(const std::vector<Ref<Object>>& objects, bool active);

}  // namespace velkrin
