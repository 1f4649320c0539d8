#include "content/menu/MenuPanels.h"

namespace velkrin::content {

Object* buildDailyRewardPanel(MenuBuild& b) {
    return buildWindowFrame(b, "DailyReward", "DAILY REWARD", {760, 460});
}

}  // namespace velkrin::content
