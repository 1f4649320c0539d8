/*
 * Flies an intro camera along one curve while it looks along another, then hands the scene to the
 * player. start() hides the menu and controls, builds both curves and schedules the journey; a
 * tween moves percentage towards 1, and lateUpdate turns that value into a position and a view.
 * flyoverEnd runs once, from the timer or a skip, and undoes what start() changed.
 */
#include "mission/FlythroughCameraController.h"

#include "mission/LevelZombieInfo.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/UiAnimationService.h"
#include "state/MissionObjects.h"

namespace velkrin {

namespace {
constexpr float kFlyoverFarClip = 5;
}  // namespace

void FlythroughCameraController::onEnable() {
    engine().service<ui::UiAnimationService>()->setAutoAnimation(false);
}

void FlythroughCameraController::start() {
    showIfThere(engine(), kMenuMain, false);
    showIfThere(engine(), kTouchCanvas, false);
    if (Object* main = engine().find("Main Camera")) playerCamera = main->getComponent<Camera>();
    // The player's camera draws almost nothing during the flight; flyoverEnd restores the distance
    // from cameraFarplan.
    if (playerCamera) playerCamera->farClip = kFlyoverFarClip;
    moveCurve_ = CatmullRomPath(movePath);
    lookCurve_ = CatmullRomPath(lookPath);
    invoke("Travel", staytimeflycamera, [this] { travel(); });
}

void FlythroughCameraController::travel() {
    auto* tweens = engine().service<TweenService>();
    tweens->stopAll(*this);
    TweenSpec spec;
    // Starts at the current percentage, so a preset 0.5 spends the full 10 s on the remaining
    // half.
    spec.from = percentage;
    spec.to = 1;
    spec.duration = kTravelSeconds;
    spec.ease = Ease::InOutCubic;
    spec.onStep = [this](float v) { SlidePercentage(v); };
    spec.onEnd = [this] { invoke("FlyoverEnd", kEndDelay, [this] { flyoverEnd(); }); };
    tweens->start(*this, std::move(spec));
}

void FlythroughCameraController::SlidePercentage(float value) { percentage = value; }

void FlythroughCameraController::lateUpdate() {
    // Without a move path the rig stays put; without a look path it moves but keeps its rotation.
    if (!followPaths || moveCurve_.points().empty()) return;
    transform().setPosition(moveCurve_.pointAt(percentage));
    if (lookCurve_.points().empty()) return;
    Vec3 look = lookCurve_.pointAt(percentage);
    if (lookTarget) lookTarget->transform().setPosition(look);
    transform().lookAt(look);
}

void FlythroughCameraController::flyoverEnd() {
    if (ended_) return;
    ended_ = true;
    // Drops a pending start or end, and the tween too, whose end would otherwise schedule this
    // method again.
    cancelInvoke();
    engine().service<TweenService>()->stopAll(*this);
    showIfThere(engine(), "FlyingCameraBackground", true);
    if (playerCamera) playerCamera->farClip = cameraFarplan;
    if (WaveManger) WaveManger->setActive(true);
    if (Object* manager = engine().find("GP_Manager"))
        if (auto* setup = manager->getComponent<LevelZombieInfo>()) setup->SetEnvironment();
    showIfThere(engine(), kTouchCanvas, true);
    showIfThere(engine(), "SkipFlyCamera", false);  // nothing left to skip
    if (cameraattacken) engine().destroy(cameraattacken.get());
    if (FlayingCamera) engine().destroy(FlayingCamera.get());
}

}  // namespace velkrin
