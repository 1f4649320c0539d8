#include "content/menu/MenuPanels.h"

namespace velkrin::content {

Object* buildScorePanel(MenuBuild& b) {
    return buildPanelFrame(b, "Score", "SCORE");
}

}  // namespace velkrin::content
