/*
 * Walks a bomber to the player and ends in one of two ways: Attack when it gets within reach, or
 * Shot when it is hit first. A routine renews the path while update measures the distance, which
 * drives the beeps, the warning and the final attack. isDead is shared by all of these, so
 * whichever ending comes first rules out the other.
 */
#include "enemies/Suicide.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "player/FPSPlayer.h"
#include "state/MissionEvents.h"
#include "state/MissionPlay.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
constexpr float kRepathEvery = 0.5f;
constexpr float kBlinkSeconds = 0.08f;
constexpr float kNearLayerWeight = 0.3f;  // the hurried stride laid over the walk when near
}  // namespace

void Suicide::start() {
    if (!anim) anim = object().getComponentInChildren<Animator>(true);
    if (!nav) nav = object().getComponent<NavAgent>();
    if (!Target) Target = engine().find("FPS Player");
    is_suiciderNearbyShow = false;
    if (blinkLight) blinkLight->setActive(false);
    startRoutine("walk", walkAtPlayer());
}

Routine Suicide::walkAtPlayer() {
    MissionPlay play(engine());
    while (!play.playing()) co_await nextFrame();
    if (anim) anim->crossFade("Walk", 0.25f);
    while (!isDead) {
        if (nav && Target) nav->setDestination(Target->transform().position());
        // The player moves, so the destination is renewed twice a second until isDead ends the
        // loop.
        co_await wait(kRepathEvery);
    }
}

// Linear between the two distances and clamped outside them: at 16.5 m nearness is 0.5 and the
// interval 1 - 0.85 * 0.5 = 0.575 s.
float Suicide::beepInterval(float distance) {
    float nearness = std::clamp((kWarnDistance - distance) / (kWarnDistance - kReachDistance),
                                0.0f, 1.0f);
    return kSlowBeep + (kFastBeep - kSlowBeep) * nearness;
}

void Suicide::update() {
    if (isDead || !Target) return;
    playerDistance = glm::distance(Target->transform().position(), transform().position());
    beepAndBlink();
    if (playerDistance < kWarnDistance) {
        if (anim) anim->setLayerWeight(1, kNearLayerWeight);
        if (!is_suiciderNearbyShow) {
            is_suiciderNearbyShow = true;
            if (MissionEvents* mission = missionEvents(engine())) mission->ExtraTextShow();
        }
    }
    if (playerDistance < kReachDistance) {
        Attack();
        object().setActive(false);
    }
}

// Needs playerDistance from the same update. Both timers start at 0, so the first call beeps at
// once; the 0.08 s blink is shorter than the fastest interval, so the light goes dark between
// beeps.
void Suicide::beepAndBlink() {
    float dt = engine().time().deltaTime;
    blinkLeft_ -= dt;
    if (blinkLight && blinkLeft_ <= 0) blinkLight->setActive(false);
    untilBeep_ -= dt;
    if (untilBeep_ > 0) return;
    untilBeep_ = beepInterval(playerDistance);
    blinkLeft_ = kBlinkSeconds;
    if (blinkLight) blinkLight->setActive(true);
    if (beep && PlayerPref::IsSoundOn) beep->play();
}

void Suicide::Attack() {
    if (isDead) return;
    isDead = true;
    if (MissionEvents* mission = missionEvents(engine())) mission->Timeover(transform().position());
}

void Suicide::Shot(float shotDistance) {
    if (isDead) return;
    // Set before the explosion, so a blast that reaches the bomber itself cannot start a second
    // one.
    isDead = true;
    explodeHere();
    reportKill(engine(), shotDistance);
}

void Suicide::explodeHere() {
    if (nav) nav->stop();
    if (blinkLight) blinkLight->setActive(false);
    if (exp_obj) exp_obj();
    if (!Target) return;
    float distance = glm::distance(Target->transform().position(), transform().position());
    if (distance >= blastRadius) return;
    if (auto* player = Target->getComponent<FPSPlayer>())
        player->ApplyDamage(blastDamage * (1 - distance / blastRadius), nullptr, false);
}

}  // namespace velkrin
