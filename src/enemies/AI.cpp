#include "enemies/AI.h"

#include "enemies/CharacterDamage.h"
#include "enemies/NPCAttack.h"
#include "enemies/NPCRegistry.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"

namespace velkrin {

void AI::awake() {
    if (!objectWithAnims) objectWithAnims = &object();
    if (!AnimatorComponent)
        AnimatorComponent = objectWithAnims->getComponentInChildren<Animator>(true);
    if (!NPCAttackComponent) NPCAttackComponent = object().getComponent<NPCAttack>();
    if (!CharacterDamageComponent)
        CharacterDamageComponent = object().getComponent<CharacterDamage>();
    if (!agent) agent = object().getComponent<NavAgent>();
    if (!vocalFx) {
        auto* voice = object().addComponent<AudioSource>();
        voice->spatialBlend = 1;
        voice->maxDistance = 10;
        voice->volume = 0.7f;
        voice->playOnAwake = false;
        vocalFx = voice;
    }
    colliders.clear();
    for (Collider* c : object().getComponentsInChildren<Collider>(true)) colliders.push_back(c);
}

void AI::onEnable() {
    attackedTime = -16;
}

void AI::start() {
    if (Object* manager = engine().find("NPC Manager"))
        if (auto* registry = manager->getComponent<NPCRegistry>()) {
            NPCRegistryComponent = registry;
            registry->Npcs.push_back(this);
        }
    playerObj = engine().find("FPS Player");
    if (CharacterDamageComponent) power = static_cast<int>(CharacterDamageComponent->hitPoints);
}

void AI::unregister() {
    if (NPCRegistryComponent) NPCRegistryComponent->UnregisterNPC(this);
}

}  // namespace velkrin
