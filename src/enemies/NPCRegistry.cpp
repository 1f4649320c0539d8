#include "enemies/NPCRegistry.h"

#include <algorithm>

#include "enemies/AI.h"

namespace velkrin {

void NPCRegistry::UnregisterNPC(AI* NpcAI) {
    std::erase_if(Npcs, [NpcAI](const Ref<AI>& npc) { return !npc || npc.get() == NpcAI; });
}

}  // namespace velkrin
