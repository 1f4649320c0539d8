#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {

/// A volume that keeps a group of enemies hidden until the player walks into it, then lets
/// them out and removes itself, so it fires once. Levels put it on the ignore-raycast layer,
/// which shots and sight pass through but the player's body does not touch either, so it
/// also looks for the player inside its box every physics step.
class MonsterTrigger : public Behaviour {
public:
    std::vector<Ref<Object>> npcsToTrigger;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;

private:
    void fire();
    bool holdsPlayer() const;

    Ref<Object> player_;
};

/// Shows or hides every object of `objects` that still exists.
void setAllActive(const std::vector<Ref<Object>>& objects, bool active);

}  // namespace velkrin
