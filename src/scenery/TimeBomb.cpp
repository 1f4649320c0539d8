/*
 * Runs a bomb's countdown and its defusing by sight. Each frame update() adds playing time to
 * timer, shows what is left of RemainingTime, and then either calls explode() or lets look() cast
 * a ray from the camera. That ray starts, keeps or cancels a tween whose steps lower defusetime
 * and whose end calls EndDefusingBomb(). IsDifuseBump and exploded are the two final states: once
 * either is set, update() does nothing more.
 */
#include "scenery/TimeBomb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "scenery/ObjectiveMarker.h"
#include "state/GameLayers.h"
#include "state/MissionEvents.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
constexpr int kLongestBar = 6;
}  // namespace

// 59.2 seconds round up to 60 and read "01:00"; zero or less reads "00:00".
std::string TimeBomb::countdownText(float remaining) {
    int total = remaining > 0 ? static_cast<int>(std::ceil(remaining)) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", total / 60, total % 60);
    return text;
}

std::string TimeBomb::barText(float value) {
    // The cast drops the fraction, so 5.9 gives five dashes, and the clamp keeps a negative count
    // out of the string's length.
    int dashes = static_cast<int>(value);
    return std::string(static_cast<size_t>(std::clamp(dashes, 0, kLongestBar)), '-');
}

void TimeBomb::start() {
    timer = 0;
    play_.emplace(engine());
    if (!mainCamera)
        if (Object* cam = engine().find("Weapon Camera")) mainCamera = cam->getComponent<Camera>();
    if (mainCamera) Target = &mainCamera->object();
    invoke("settime", 0.05f, [this] { settime(); });
}

// Until this runs, RemainingTime still holds its default, which is why update() won't explode
// while the call is pending. Minutes become seconds: 2 gives 120.
void TimeBomb::settime() {
    RemainingTime = PlayerPref::DefuseBombTime * 60.0f;
}

void TimeBomb::update() {
    if (IsDifuseBump || exploded) return;
    if (play_->playing()) timer += engine().time().deltaTime;
    temp = RemainingTime - timer;
    minutes = std::floor(std::max(temp, 0.0f) / 60);
    seconds = std::fmod(std::max(temp, 0.0f), 60.0f);
    // The text is laid out anew only when the shown second changes.
    if (std::string shown = countdownText(temp); TxtTimeBump && TxtTimeBump->text() != shown)
        TxtTimeBump->setText(std::move(shown));
    // A bomb of a mission without a time limit has no time set and never goes off.
    if (temp <= 0 && RemainingTime > 0 && !isInvoking("settime")) return explode();
    look();
}

void TimeBomb::look() {
    if (!mainCamera || !Target) return;
    Vec3 eye = Target->transform().position();
    playerDistance = glm::length(eye - transform().position());
    // The ray must hit within 5 units, while the distance to the bomb's own origin must stay under
    // 6.
    auto hit = engine().service<PhysicsWorld>()->raycast(
        eye, Target->transform().forward(), kLookRange, layers::kBulletMask, QueryTriggers::Ignore);
    // Looking anywhere else, into the open sky too, holds the defuse where it is.
    if (!hit || hit->object->tag() != kTag || playerDistance >= kDefuseWithin)
        cancelDefusing();
    else if (!IsStartDufusingBomp)
        beginDefusing();
}

void TimeBomb::cancelDefusing() {
    // defusetime is left as it is, so the next beginDefusing() resumes from it.
    if (!IsStartDufusingBomp) return;
    engine().service<TweenService>()->stop(defuse_);
    IsStartDufusingBomp = false;
}

void TimeBomb::beginDefusing() {
    StartDefusingBomb();
    TweenSpec run;
    run.from = defusetime;
    run.to = 1;
    // A full defuse runs from 6 to 1 in 3 seconds; one broken off at 4 needs 2 more.
    run.duration = defusetime * 0.5f;
    run.ease = Ease::Linear;
    run.onStep = [this](float t) { UpdateDefusingBomb(t); };
    run.onEnd = [this] { EndDefusingBomb(); };
    defuse_ = engine().service<TweenService>()->start(*this, std::move(run));
}

void TimeBomb::UpdateDefusingBomb(float t) {
    defusetime = t;
    if (Bar && t >= 0 && t < kLongestBar + 1) Bar->setText(barText(t));
}

void TimeBomb::EndDefusingBomb() {
    // Set at once so that update() stops and can't write the countdown over "STOP".
    IsDifuseBump = true;
    IsStartDufusingBomp = false;
    if (AsBombDifuse && PlayerPref::IsSoundOn) AsBombDifuse->play();
    if (aSource) aSource->setEnabled(false);
    if (TxtTimeBump) TxtTimeBump->setText("STOP");
    if (Bar) Bar->setText("");
    if (SparkEffect) SparkEffect->setActive(true);
    removeObjectiveMarker(MMIcon, object());
    invoke("EndBomb", 2.0f, [this] { EndBomb(); });
    if (MissionEvents* mission = missionEvents(engine())) mission->ExtraTaskDone("Diffuse Bomb");
}

void TimeBomb::EndBomb() {
    if (TxtDiffuse) TxtDiffuse->setActive(true);
    if (SparkEffect) SparkEffect->setActive(false);
    if (TxtTimeBump) TxtTimeBump->setText("");
}

// The countdown ran out: the bomb goes off where it stands and the mission is lost.
void TimeBomb::explode() {
    exploded = true;
    // A running defuse is stopped here, so that its end can't count an exploded bomb as defused.
    cancelDefusing();
    if (aSource) aSource->setEnabled(false);
    if (MissionEvents* mission = missionEvents(engine())) mission->Timeover(transform().position());
}

}  // namespace velkrin
