/*
 * Checks every frame whether a slot, the quota and the delay allow another enemy, then creates it
 * and prepares its AI. Npcs holds the living ones, so its size is the number of slots in use. A
 * death reported through UnregisterSpawnedNPC frees a slot and may start the wave manager's next
 * wave.
 */
#include "enemies/NPCSpawner.h"

#include <algorithm>

#include "enemies/AI.h"
#include "enemies/WaveManager.h"
#include "platform/core/Engine.h"
#include "state/PlayerPref.h"

namespace velkrin {

void NPCSpawner::start() {
    spawnTime = -1024;  // the first creation is not delayed
}

void NPCSpawner::update() {
    // An enemy that vanished without dying (destroyed with its group) frees its slot.
    std::erase_if(Npcs, [](const Ref<AI>& ai) { return !ai; });
    if (ready()) Spawn(NPCPrefab);
}

bool NPCSpawner::ready() const {
    return !pauseSpawning && static_cast<int>(Npcs.size()) < maxActiveNpcs &&
           (unlimitedSpawning || spawnedNpcAmt < NpcsToSpawn) &&
           engine().time().time > spawnTime + spawnDelay;
}

void NPCSpawner::Spawn(const std::string& npcTemplate) {
    // The mission's last enemy is the level's final zombie, released by the level setup.
    if (PlayerPref::Total_Enemy_Instantitale >= PlayerPref::TotalEnemy - 1 || npcTemplate.empty())
        return;
    Object* enemy =
        engine().instantiate(npcTemplate, transform().position(), transform().rotation());
    // A failed creation counts nothing and leaves spawnTime alone, so the next update tries again.
    if (!enemy) return;
    NPCInstance = enemy;
    PlayerPref::Total_Enemy_Instantitale += 1;
    spawnTime = static_cast<float>(engine().time().time);
    spawnedNpcAmt += 1;
    AI* ai = enemy->getComponent<AI>();
    if (!ai) return;
    Npcs.push_back(ai);
    ai->NPCSpawnerComponent = this;
    if (huntPlayer) ai->huntPlayer = true;
    ai->spawned = true;
    ai->waypointGroup = waypointGroup;
    ai->walkOnPatrol = false;
    ai->standWatch = false;
    ai->firstWaypoint = firstWaypoint;
    // The patrol and spawn settings above are in place before this call.
    ai->SpawnNPC();
    if (ai->playerTransform) ai->GoToPosition(ai->playerTransform->transform().position(), true);
}

void NPCSpawner::UnregisterSpawnedNPC(AI* ai) {
    auto it = std::find_if(Npcs.begin(), Npcs.end(),
                           [ai](const Ref<AI>& entry) { return entry.get() == ai; });
    // An enemy no longer listed is ignored, so reporting the same death twice adds only one kill.
    if (it == Npcs.end()) return;
    Npcs.erase(it);
    velkrin::WaveManager* manager = WaveManager.get();
    if (!manager || !manager->isActiveAndEnabled()) return;
    manager->killedNpcs += 1;
    if (manager->killedNpcs >= manager->NpcsToSpawn) manager->beginWave();
}

}  // namespace velkrin
