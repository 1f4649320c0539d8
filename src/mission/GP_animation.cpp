/*
 * Shows the mission's objective and a finished extra task as banners that each leave after 10 s
 * through a named delayed call.
 */
#include "mission/GP_animation.h"

#include "mission/Panels.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAnimationService.h"
#include "state/PlayerPref.h"

namespace velkrin {

void GP_animation::onEnable() {
    engine().service<ui::UiAnimationService>()->setAutoAnimation(false);
    if (TxtTargetTask) TxtTargetTask->text = PlayerPref::MissionTask;
}

void GP_animation::TargetTaskTextShow() {
    movePanel(engine(), TargetTask, true);
    invoke("TargetTaskTextHide", kBannerSeconds, [this] { TargetTaskTextHide(); });
}

void GP_animation::TargetTaskTextHide() {
    // When the banner is closed by hand its timer is still pending and could cut a later showing
    // short. The activeSelf test below avoids sliding out a banner that is already away.
    cancelInvoke("TargetTaskTextHide");
    if (TargetTask && TargetTask->activeSelf()) movePanel(engine(), TargetTask, false);
}

void GP_animation::ExtraTaskCompleteShow(const std::string& Task) {
    if (TxtExtraTaskComple) TxtExtraTaskComple->text = Task;
    movePanel(engine(), ExtraTaskComplete, true);
    invoke("ExtraTaskCompleteHide", kBannerSeconds, [this] { ExtraTaskCompleteHide(); });
}

void GP_animation::ExtraTaskCompleteHide() { movePanel(engine(), ExtraTaskComplete, false); }

}  // namespace velkrin
