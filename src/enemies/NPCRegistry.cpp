/*
 * Keeps the list of characters and answers two requests over it: pick a target for one AI, or send
 * the followers somewhere. A target search measures the player and every enabled character against
 * one range, then writes its choice straight into the asking AI. The distances of the latest
 * search stay in the registry's fields, so each search overwrites those of the one before.
 */
#include "enemies/NPCRegistry.h"

#include <algorithm>
#include <limits>

#include "enemies/AI.h"
#include "platform/core/Engine.h"
#include "player/FPSRigidBodyWalker.h"

namespace velkrin {

namespace {
constexpr float kProneFactor = 0.75f;
}

NPCRegistry* NPCRegistry::of(Engine& engine) {
    if (Object* manager = engine.find(kObjectName))
        if (auto* registry = manager->getComponent<NPCRegistry>()) return registry;
    return engine.createObject(kObjectName)->addComponent<NPCRegistry>();
}

void NPCRegistry::start() {
    findPlayer();
}

void NPCRegistry::findPlayer() {
    // Called again by every target search, so a player who was not there at start is still found
    // later.
    if (playerObj) return;
    playerObj = playerTransform = engine().find("FPS Player");
    if (playerObj) FPSWalker = playerObj->getComponent<FPSRigidBodyWalker>();
}

void NPCRegistry::UnregisterNPC(AI* NpcAI) {
    // Entries whose AI no longer exists go out along with the one named.
    std::erase_if(Npcs, [NpcAI](const Ref<AI>& npc) { return !npc || npc.get() == NpcAI; });
}

// Not symmetric: faction 3 attacks any number but its own, while numbers outside 1 to 3 attack
// nobody.
bool NPCRegistry::hostile(int myFaction, int otherFaction) {
    switch (myFaction) {
        case 1:
            return otherFaction == 2 || otherFaction == 3;
        case 2:
            return otherFaction == 1 || otherFaction == 3;
        case 3:
            return otherFaction != 3;
        default:
            return false;
    }
}

// Being heard cancels the benefit of sneaking. With distance 40 and sneakRangeMod 0.5, a crouching
// player is noticed within 20 and a prone one within 15.
float NPCRegistry::playerDetectionDistance(const AI& ai, float distance) const {
    if (ai.heardPlayer || !FPSWalker) return distance;
    if (FPSWalker->crouched) return ai.sneakRangeMod * distance;
    if (FPSWalker->prone) return ai.sneakRangeMod * kProneFactor * distance;
    return distance;
}

// NpcAIcomponent must not be null. When nothing qualifies, the AI's old target stays as it was.
void NPCRegistry::FindClosestTarget(Object* NPC, AI* NpcAIcomponent, const Vec3& myPos,
                                    float distance, int myFaction) {
    (void)NPC;
    findPlayer();
    AI& ai = *NpcAIcomponent;
    nearestNpcDist = distance;
    playerDist = playerTransform ? glm::distance(myPos, playerTransform->transform().position())
                                 : std::numeric_limits<float>::infinity();
    playerDistMod = playerDetectionDistance(ai, distance);
    AI* closest = nullptr;
    for (auto& npc : Npcs) {
        AI* other = npc.get();
        if (!other || other == &ai || !other->enabled()) continue;
        NpcDist = glm::distance(myPos, other->transform().position());
        if (NpcDist < distance && NpcDist < nearestNpcDist &&
            hostile(myFaction, other->factionNum)) {
            nearestNpcDist = NpcDist;
            closest = other;
        }
    }
    // The player is not put through hostile(): any faction but 1 may pick the player. huntPlayer
    // below overrides faction, range and nearer characters alike.
    bool playerNearest =
        myFaction != 1 && playerDist < playerDistMod && playerDist < nearestNpcDist;
    if ((playerNearest || ai.huntPlayer) && playerTransform) {
        ai.target = playerTransform;
        ai.targetEyeHeight = ai.playerAimHeight();
        ai.TargetAIComponent = nullptr;
    } else if (closest) {
        Transform& t = closest->transform();
        ai.TargetAIComponent = closest;
        ai.targetEyeHeight = closest->eyeHeight;
        ai.target = &closest->object();
        ai.lastVisibleTargetPosition = t.position() + t.up() * closest->eyeHeight;
    }
}

void NPCRegistry::MoveFolowingNpcs(const Vec3& position) {
    bool answered = false;
    for (auto& npc : Npcs) {
        AI* ai = npc.get();
        if (!ai || ai->leadPlayer || ai->factionNum != 1) continue;
        // orderedMove counts as well because an order clears followPlayer; while it is set, a
        // follower already sent off can be redirected.
        if (!ai->followPlayer && !ai->orderedMove) continue;
        ai->GoToPosition(position, true);
        ai->followPlayer = false;
        if (!answered) ai->answerMoveOrder();
        answered = true;
    }
}

}  // namespace velkrin
