/*
 * Switches on the level's ending, then completes the mission through the controller found at the
 * start.
 */
#include "mission/mlevelcompleted.h"

#include "mission/GP_manager.h"
#include "platform/core/Engine.h"

namespace velkrin {

void mlevelcompleted::start() {
    Object* holder = engine().find("GP_Manager");
    controller_ = holder ? holder->getComponent<GP_manager>() : nullptr;
    // The level's own victory (survivors, a helicopter) plays with the view.
    if (Object* ending = engine().findIncludingInactive("Ending")) ending->setActive(true);
    invoke("GameCompleted", kCutSceneSeconds, [this] {
        // Tested when the delay ends, not when it is queued. Completion runs before the save.
        if (!controller_) return;
        controller_->GameCompleted();
        controller_->ratesusandlevelcompletesave();
    });
}

// Repeats only the save step, without completing the mission again.
void mlevelcompleted::rateuswindow() {
    if (controller_) controller_->ratesusandlevelcompletesave();
}

}  // namespace velkrin
