#include "content/menu/MenuPanels.h"

#include "menu/MM_Animation.h"
#include "menu/MM_manager.h"
#include "platform/ui/Text.h"

namespace velkrin::content {

Object* buildQuestPanel(MenuBuild& b) {
    Object* panel = buildPanelFrame(b, "Quest", "QUESTS");
    MM_manager::Quest& quest = b.manager.OBQuest;
    Balance cash = buildBalance(b, panel, "Cash", Place::at({1, 0}, {-210, 18}, {170, 56}), "cash");
    Balance medal =
        buildBalance(b, panel, "Medal", Place::at({1, 0}, {-24, 18}, {170, 56}), "medal");
    quest.TxtCash = cash.value;
    quest.TxtMedal = medal.value;
    b.animation.QuestMedal = medal.icon;
    return panel;
}

}  // namespace velkrin::content
