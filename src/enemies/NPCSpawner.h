#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {

class AI;
class WaveManager;
class WaypointGroup;

/// Creates enemies from one template at its own place, one every `spawnDelay` seconds while
/// fewer than `maxActiveNpcs` of them are alive, `NpcsToSpawn` in all (or without end), and
/// never beyond the mission's budget: the last enemy of a mission is the level's final
/// zombie. A wave manager reconfigures, pauses and releases it.
class NPCSpawner : public Behaviour {
public:
    Ref<velkrin::WaveManager> WaveManager;  // told of every death among its enemies
    std::string NPCPrefab;
    float spawnDelay = 30;
    float spawnTime = -1024;    // of the last creation
    Ref<Object> NPCInstance;    // the enemy created last
    std::vector<Ref<AI>> Npcs;  // its enemies that are alive
    Ref<WaypointGroup> waypointGroup;
    int firstWaypoint = 1;  // 1-based
    bool unlimitedSpawning = true;
    bool huntPlayer = false;
    int maxActiveNpcs = 3;
    int NpcsToSpawn = 5;
    int spawnedNpcAmt = 0;
    bool pauseSpawning = false;

    void start() override;
    void update() override;

    void Spawn(const std::string& npcTemplate);
    /// Called by a dying enemy this spawner made; frees its slot and counts it for the wave.
    void UnregisterSpawnedNPC(AI* ai);

private:
    bool ready() const;
};

}  // namespace velkrin
