#include "content/menu/MenuPanels.h"

namespace velkrin::content {

Object* buildWheelPanel(MenuBuild& b) {
    return buildWindowFrame(b, "FortuneWheel", "FORTUNE WHEEL", {760, 600});
}

}  // namespace velkrin::content
