/*
 * Takes a captive from captivity to rescue or death. Start registers it with its captors by name,
 * Rescue_hostage counts toward its freedom, and update carries out the order left in behavior,
 * then resets it to "default". Once isDead is set, updates, further counting and a second death
 * are all ignored.
 */
#include "enemies/Hostage.h"

#include "enemies/CharacterDamage.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "state/MissionEvents.h"
#include "state/PlayerPref.h"

namespace velkrin {

void Hostage::start() {
    if (!agent) agent = object().getComponent<NavAgent>();
    if (!anim) anim = object().getComponentInChildren<Animator>(true);
    if (!Player) Player = engine().find("FPS Player");
    if (PlayerPref::is_apply_chang) Ob_GPmanaer = missionEvents(engine());
    holdCaptors();
}

void Hostage::holdCaptors() {
    for (const std::string& name : captors) {
        Object* captor = engine().find(name);
        auto* health = captor ? captor->getComponentInChildren<CharacterDamage>(true) : nullptr;
        if (health)
            health->Hostage = &object();
        else
            log::warn("Hostage ", object().name(), ": no enemy named \"", name, "\" holds it");
    }
}

void Hostage::update() {
    if (isDead) return;
    if (Player)
        playerDistance = glm::distance(Player->transform().position(), transform().position());
    // Comes before the orders below, so arrival replaces a pending "Fredom": a hostage freed
    // within 1 unit of its target idles without running first.
    if (Target) {
        TargetDistance = glm::distance(Target->transform().position(), transform().position());
        if (TargetDistance <= kArrived) behavior = "ReachToTargetPosition";
    }
    if (behavior == "Fredom") {
        if (agent && Target) agent->setDestination(Target->transform().position());
        playUnlessCurrent("Run");
        behavior = "default";
    } else if (behavior == "ReachToTargetPosition") {
        playUnlessCurrent("Idle");
        behavior = "default";
        if (agent) agent->stop();
    }
}

// Arrival is ordered again on every frame spent near the target; without this check the idle would
// keep fading in anew.
void Hostage::playUnlessCurrent(const char* state) {
    if (anim && !anim->isInState(state)) anim->crossFade(state, 0.2f);
}

void Hostage::Rescue_hostage() {
    log::info("Rescue Hostage");
    if (isDead) return;
    KillEnemies += 1;
    // Equality makes this happen once: with 2 kills needed, the second call starts the run and a
    // third does not restart it.
    if (KillEnemies == RescueAfterKillEnemies) behavior = "Fredom";
}

void Hostage::Die() {
    log::info("Die Hostage");
    if (isDead) return;
    isDead = true;
    if (agent) agent->stop();
    if (anim) anim->play("Death");
    // The body's 10 s must outlast the 2 s wait below, since that call is scheduled on this
    // object.
    engine().destroy(&object(), kBodyStays);
    invoke("ShowWindowGameover", kLostAfter, [this] { ShowWindowGameover(); });
}

void Hostage::ShowWindowGameover() {
    if (Ob_GPmanaer) Ob_GPmanaer->GameOver();
}

}  // namespace velkrin
