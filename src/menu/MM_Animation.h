#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace velkrin {
namespace ui {
class Canvas;
}
class MM_manager;

/// Slides the menu's panels in and out through the UI animation service and answers the
/// back key (Escape, the pad's Back) by the panel in front.
class MM_Animation : public Behaviour {
public:
    Ref<ui::Canvas> m_Canvas;
    Ref<Object> MainMenu, Shop, Quest, LevelSelection, Score, Setting;
    Ref<Object> QuestMedal, ShopMedal, ShopCash;
    /// Shown again when the player backs out of the score, quest or settings panel.
    Ref<Object> Fire;
    Ref<Object> Exit_window;
    /// "Menu", "Levelselection", "Shop", "Score", "Quest" or "setting".
    std::string status = "Menu";
    /// Asked first by the back key: a screen inside a panel (the controls screen) that
    /// answers it itself returns true.
    std::function<bool()> backKeyTaken;

    void awake() override;
    void start() override;
    void update() override;

    void MenuToLevelSelection();
    void LevelSelectionToMenu();
    void MenuToShop();
    void ShopToMenu();
    void MenuToScore();
    void ScoreToMenu();
    void MenuToQuest();
    void QuestToMenu();
    void MenuToSetting();
    void SettingToMenu();
    void QuestMedalA();
    void ShopCashA();
    void ShopMedalA();

    /// Pops a window (the exit question, the daily reward, the wheel) over the menu, or
    /// away again; `status` stays as it is.
    void ShowWindow(Object* window);
    void HideWindow(Object* window);
    /// Acts on the back key as the panel in front asks; a pop-up open over it is closed first.
    void BackKey();
    /// The windows and dialogs that pop up over the panels, the one drawn last last.
    std::vector<Ref<Object>> PopUps;

private:
    /// The panel the menu last moved in front of itself; none while the menu is in front.
    Ref<Object> inFront_;
    void leaveMenu(const char* next, const Ref<Object>& panel);
    void backToMenu(const Ref<Object>& panel);
    void pop(const Ref<Object>& element);
    void showFire();
};

}  // namespace velkrin
