/*
 * Hides two interface objects, waits for the animation's length, then after a short delay gives
 * the view to the player and sets up the environment. The end can come from the timer or from a
 * direct call to animationComplete.
 */
#include "mission/previewlevelcam.h"

#include "mission/LevelZombieInfo.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "state/MissionObjects.h"

namespace velkrin {

void previewlevelcam::start() {
    showIfThere(engine(), kMenuMain, false);
    showIfThere(engine(), kTouchCanvas, false);
    invoke("AnimationComplete", animationLength, [this] { animationComplete(); });
}

void previewlevelcam::animationComplete() {
    // If the end is reported before the timer fires, this stops the timer from queuing another
    // hand-over.
    cancelInvoke("AnimationComplete");
    invoke("HandOver", kEndDelay, [this] { handOver(); });
}

void previewlevelcam::handOver() {
    showIfThere(engine(), "FlyingCameraBackground", true);
    if (playerCamera) playerCamera->farClip = cameraFarplan;
    if (FlayingCamera) engine().destroy(FlayingCamera.get());
    if (Object* manager = engine().find("GP_Manager"))
        if (auto* setup = manager->getComponent<LevelZombieInfo>()) setup->SetEnvironment();
    log::info("show canva");
    showIfThere(engine(), kTouchCanvas, true);
}

}  // namespace velkrin
