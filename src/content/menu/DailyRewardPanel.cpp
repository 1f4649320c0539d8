#include "content/menu/MenuPanels.h"
#include "content/rewards/DailyRewardView.h"
#include "menu/MM_manager.h"
#include "platform/ui/PanelAnimation.h"
#include "rewards/DailyReward.h"
#include "state/PlayerPref.h"

namespace velkrin::content {

Object* buildDailyRewardWindow(MenuBuild& b) {
    Engine& engine = b.ui.engine();
    addTimeManager(engine);
    DailyReward& reward = buildDailyRewardPanel(engine, b.canvas);
    // It pops over the menu as the other windows do, and opens by itself when claimable.
    b.ui.animate(reward.dailybouns.get(), ui::PanelMotion::Fade, ui::PanelMotion::Fade, 0.2f);
    MM_manager& manager = b.manager;
    reward.onClaimed.push_back([&manager](int cash) {
        float to = static_cast<float>(PlayerPref::TotalDoller);
        manager.animation_number(to - static_cast<float>(cash), to, "menuCashAnimation");
    });
    return reward.dailybouns.get();
}

}  // namespace velkrin::content
