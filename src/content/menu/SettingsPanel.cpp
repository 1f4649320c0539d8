#include "content/menu/MenuPanels.h"

namespace velkrin::content {

Object* buildSettingsPanel(MenuBuild& b) {
    return buildPanelFrame(b, "Setting", "SETTINGS");
}

}  // namespace velkrin::content
