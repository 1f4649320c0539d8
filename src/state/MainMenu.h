#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {

/// In the mission scene: switches on the enemy group chosen by "Game Type" (group 0 unless
/// set) and every other group off, then disables itself.
class MainMenu : public Behaviour {
public:
    std::vector<Ref<Object>> NpcGroups;
    void start() override;
};

}  // namespace velkrin
