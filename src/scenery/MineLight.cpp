/*
 * Pulses a mine's lamp with two tweens that start each other, and checks the player's distance
 * each update until the warning has been given.
 */
#include "scenery/MineLight.h"

#include "platform/core/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenService.h"
#include "state/MissionEvents.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
constexpr float kDim = 0.25f, kBright = 1.0f;
constexpr float kHalfPulse = 0.35f;  // seconds from dim to bright
}  // namespace

void MineLight::start() {
    if (!rend) rend = object().getComponent<MeshRenderer>();
    // Found by name, and only if no target was set beforehand.
    if (!Target) Target = engine().find("FPS Player");
    increasingPower();
}

void MineLight::update() {
    // The flag is shared by all mines, so the first one to warn also ends the distance checks of
    // the others.
    if (PlayerPref::isMinesTextShow || !Target) return;
    playerDistance = glm::length(Target->transform().position() - transform().position());
    if (playerDistance >= kWarnWithin) return;
    PlayerPref::isMinesTextShow = true;
    if (MissionEvents* mission = missionEvents(engine())) mission->MinesNearby();
}

// Each half starts the other when it ends, so a full cycle takes 0.7 s and repeats without end.
void MineLight::increasingPower() { pulse(kDim, kBright, &MineLight::decreasingPower); }

void MineLight::decreasingPower() { pulse(kBright, kDim, &MineLight::increasingPower); }

void MineLight::pulse(float from, float to, void (MineLight::*next)()) {
    TweenSpec tween;
    tween.from = from;
    tween.to = to;
    tween.duration = kHalfPulse;
    tween.ease = Ease::InOutCubic;
    tween.onStep = [this](float power) { colorUpdate(power); };
    // `next` is captured by value because `pulse` has returned long before the tween ends.
    tween.onEnd = [this, next] { (this->*next)(); };
    engine().service<TweenService>()->start(*this, std::move(tween));
}

void MineLight::colorUpdate(float power) {
    // Emission and light scale together: at power 0.25 the default red falls to 0.25 and the
    // light's intensity from 1.5 to 0.375.
    if (MeshRenderer* r = rend.get()) r->material().emission = {glow.r * power, glow.g * power, glow.b * power, 1};
    if (Light* l = glowLight.get()) l->intensity = glowIntensity * power;
}

}  // namespace velkrin
