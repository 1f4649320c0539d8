/*
 * Steers a simple enemy in three ways: a routine that keeps renewing its path to the player, a
 * check in every frame for its one strike and for the walking animation, and damage that comes in
 * through ApplyDemange. All three heed Is_zombie_kill, which die sets: the path routine then ends,
 * update returns at once and further damage is ignored. setOff needs both an agent and a Target,
 * and start looks up the player before the routine begins.
 */
#include "enemies/AI_For_Zombie.h"

#include "enemies/DeathAnimation.h"
#include "enemies/Gait.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "player/FPSPlayer.h"
#include "state/MissionEvents.h"
#include "state/MissionPlay.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
constexpr float kBodyStays = 3;
constexpr float kRepathEvery = 0.5f;  // seconds between fresh paths to a moving player
}

void AI_For_Zombie::awake() {
    if (!nav) nav = object().getComponent<NavAgent>();
    if (!anim) anim = object().getComponentInChildren<Animator>(true);
}

void AI_For_Zombie::start() {
    if (Object* player = engine().find("FPS Player")) fpsplayer = player->getComponent<FPSPlayer>();
    // The player is what it hunts, wherever a spawner or a level aimed it.
    if (fpsplayer) Target = &fpsplayer->object();
    startRoutine("setOff", setOffOncePlaying());
}

/// The zombie waits out the briefing and the intro's fly-over, then its own small delay, so a
/// crowd does not set off in step.
Routine AI_For_Zombie::setOffOncePlaying() {
    MissionPlay play(engine());
    while (!play.playing()) co_await nextFrame();
    if (startDelay > 0) co_await wait(startDelay);
    // The flag is tested after each wait and before each new path, so a zombie killed during
    // startDelay or between two paths is not sent off again after die has stopped its agent.
    while (!Is_zombie_kill) {
        setOff();
        co_await wait(kRepathEvery);
    }
}

void AI_For_Zombie::setOff() {
    if (nav && Target) nav->setDestination(Target->transform().position());
}

bool AI_For_Zombie::playerWithinReach() const {
    if (!fpsplayer) return false;
    return glm::distance(fpsplayer->transform().position(), transform().position()) <= kReach;
}

void AI_For_Zombie::update() {
    if (Is_zombie_kill) return;
    if (Target)
        TargetDistance = glm::distance(Target->transform().position(), transform().position());
    // Leaving "SeeTarget" before the blow makes this a one-time latch; no method here sets it
    // back.
    if (behavior == "SeeTarget" && playerWithinReach()) {
        behavior = "default";
        Hit();
    }
    animateWalk();
}

void AI_For_Zombie::animateWalk() {
    if (!anim || !nav) return;
    float groundSpeed = glm::length(nav->velocity());
    matchGait(*anim, groundSpeed, walkAnimSpeed, runAnimSpeed);
    bool hurtOver = !anim->isInState("hit") || anim->normalizedTime() >= 1;
    // The measured velocity decides on Idle, but the agent's speed() decides between Run and Walk:
    // with speed() at 3 and a velocity of 0.5 it plays Run, and at 0.2 or less Idle.
    const char* gait = groundSpeed <= 0.2f ? "Idle" : nav->speed() > runAbove ? "Run" : "Walk";
    if (gait == gait_ || !hurtOver) return;
    gait_ = gait;
    anim->crossFade(gait, 0.25f);
}

void AI_For_Zombie::Hit() {
    if (fpsplayer) fpsplayer->ApplyDamage(kStrikeDamage, nullptr, true);
}

void AI_For_Zombie::onCollisionEnter(const Collision& collision) {
    if (anim && collision.object && collision.object->tag() == "mcar") anim->play("attackoncar1");
}

void AI_For_Zombie::ApplyDemange(float demage) {
    if (Is_zombie_kill) return;
    Zombie_power -= demage;
    // Exactly zero is death: from 100, hits of 25 give three hurt reactions and the fourth kills.
    if (Zombie_power > 0)
        hurt();
    else
        die();
}

bool AI_For_Zombie::canPlaySound() const {
    return PlayerPref::IsSoundOn && object().getComponent<AudioSource>();
}

void AI_For_Zombie::hurt() {
    if (anim) anim->play("hit", 0, 0);
    // The flag is set only when the clip really plays, so a hit taken with sound off does not use
    // up the single hurt cry.
    if (canPlaySound() && !is_play_hurtsound && acHurt) {
        object().getComponent<AudioSource>()->playOneShot(acHurt);
        is_play_hurtsound = true;
    }
}

void AI_For_Zombie::die() {
    Vec3 at = object().transform().position();
    reportKill(engine(),
               fpsplayer ? glm::distance(fpsplayer->object().transform().position(), at) : 0);
    if (anim) playDeathState(*anim, engine().random().range(0, 100) % 2 == 0 ? "death1" : "death2");
    if (canPlaySound() && acDeath) object().getComponent<AudioSource>()->playOneShot(acDeath);
    Is_zombie_kill = true;
    if (auto* capsule = object().getComponent<CapsuleCollider>()) capsule->setEnabled(false);
    engine().destroy(&object(), kBodyStays);
    if (nav) nav->stop();
}

}  // namespace velkrin
