#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace velkrin {

class Animator;
class AudioSource;
class CharacterDamage;
class Collider;
class NavAgent;
class NPCAttack;
class NPCRegistry;

/// The brain of a full enemy. This holds the state its damage and death read and write;
/// perception, patrols and attacks build on these fields.
class AI : public Behaviour {
public:
    bool spawned = false;
    Ref<Object> playerObj;
    Ref<NPCAttack> NPCAttackComponent;
    Ref<CharacterDamage> CharacterDamageComponent;
    Ref<NPCRegistry> NPCRegistryComponent;
    Ref<AI> TargetAIComponent;
    Ref<NavAgent> agent;
    std::vector<Ref<Collider>> colliders;
    Ref<Animator> AnimatorComponent;
    Ref<Object> objectWithAnims;  // the animated model; this object when empty

    int factionNum = 1;  // 1 on the player's side, 2 hostile, 3 hostile to everyone
    bool ignoreFriendlyFire = false;
    bool playerAttacked = false;
    float attackedTime = -16;
    bool huntPlayer = false;
    float eyeHeight = 0.4f;

    Ref<AudioSource> vocalFx;
    Ref<Object> target;
    float targetEyeHeight = 0;
    bool playerIsBehind = false;
    bool damaged = false;
    int power = 0;  // whole hit points, mirrored from CharacterDamage

    void awake() override;
    void onEnable() override;
    void start() override;

    /// Leaves the registry of living characters.
    void unregister();
};

}  // namespace velkrin
