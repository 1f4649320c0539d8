#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {

class AI;

/// On "NPC Manager": the characters that are alive in the mission.
class NPCRegistry : public Behaviour {
public:
    std::vector<Ref<AI>> Npcs;

    void UnregisterNPC(AI* NpcAI);
};

}  // namespace velkrin
