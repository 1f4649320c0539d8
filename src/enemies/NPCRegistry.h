#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class AI;
class Engine;
class FPSRigidBodyWalker;

/// On "NPC Manager": the characters that are alive in the mission, and the choice of a
/// character's target by faction.
class NPCRegistry : public Behaviour {
public:
    Ref<FPSRigidBodyWalker> FPSWalker;
    std::vector<Ref<AI>> Npcs;
    Ref<Object> playerObj;
    Ref<Object> playerTransform;
    float nearestNpcDist = 0;
    float NpcDist = 0;
    float playerDist = 0;
    float playerDistMod = 0;

    static constexpr const char* kObjectName = "NPC Manager";
    /// The registry of the active scene; made on the spot when the scene has none, so that
    /// enemies placed in any scene find one another.
    static NPCRegistry* of(Engine& engine);

    void start() override;

    void UnregisterNPC(AI* NpcAI);
    /// Makes `NpcAIcomponent` target the nearest hostile character within `distance`, or the
    /// player when the player is nearer (a crouching or prone player is noticed only closer
    /// by, unless heard) or the AI hunts.
    void FindClosestTarget(Object* NPC, AI* NpcAIcomponent, const Vec3& myPos, float distance,
                           int myFaction);
    /// The player's order to the followers: every friendly follower that does not lead runs
    /// to `position`; the first of them answers.
    void MoveFolowingNpcs(const Vec3& position);

    /// Whether a character of `myFaction` attacks one of `otherFaction`.
    static bool hostile(int myFaction, int otherFaction);

private:
    void findPlayer();
    float playerDetectionDistance(const AI& ai, float distance) const;
};

}  // namespace velkrin
