/*
 * Moves the menu between its main view and its panels and decides what one press of the back key
 * closes. `leaveMenu` and `backToMenu` do the switching: they set `status`, which `BackKey` later
 * reads, and slide one side out as the other comes in. `inFront_` records the opened panel, so a
 * slide-out that ends late can tell whether its panel is in use again. Without the animation
 * service the panels do not move, though `status` still changes, and windows are simply switched
 * on or off.
 */
#include "menu/MM_Animation.h"

#include "menu/MM_manager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/UiAnimationService.h"

namespace velkrin {

namespace {
ui::UiAnimationService* animations(Engine& e) {
    return e.service<ui::UiAnimationService>();
}
}  // namespace

void MM_Animation::awake() {
    if (auto* service = animations(engine())) service->setAutoAnimation(false);
}

void MM_Animation::start() {
    auto* service = animations(engine());
    if (!service) return;
    if (Object* menu = MainMenu.get()) service->moveIn(*menu);
    if (ui::Canvas* canvas = m_Canvas.get()) service->enableRaycaster(*canvas);
}

void MM_Animation::update() {
    auto* input = engine().service<InputService>();
    if (input && input->state().getButtonUp("Device Back")) BackKey();
}

void MM_Animation::BackKey() {
    // The hook goes first and may use up the press; an empty one is skipped.
    if (backKeyTaken && backKeyTaken()) return;
    // Walks backwards because the last entry is drawn on top; one press closes one pop-up and
    // leaves the panel beneath as it is.
    for (auto it = PopUps.rbegin(); it != PopUps.rend(); ++it)
        if (Object* popUp = it->get(); popUp && popUp->activeInHierarchy()) {
            HideWindow(popUp);
            return;
        }
    // These strings must match what `leaveMenu` is given, letter case included ("setting",
    // "Levelselection"); a status that matches none leaves the key without effect.
    if (status == "Menu") {
        Object* exit = Exit_window.get();
        // A missing window falls through to `ShowWindow`, which ignores null.
        if (exit && exit->activeSelf())
            HideWindow(exit);
        else
            ShowWindow(exit);
    } else if (status == "Levelselection") {
        LevelSelectionToMenu();
    } else if (status == "Shop") {
        // Hides the current gun and refreshes the menu's totals before the menu slides back in.
        if (auto* manager = object().getComponent<MM_manager>()) manager->ShoptoMenu();
        ShopToMenu();
    } else if (status == "Score") {
        ScoreToMenu();
        showFire();
    } else if (status == "Quest") {
        QuestToMenu();
        showFire();
    } else if (status == "setting") {
        SettingToMenu();
        showFire();
    }
}

void MM_Animation::leaveMenu(const char* next, const Ref<Object>& panel) {
    status = next;
    auto* service = animations(engine());
    if (!service) return;
    if (Object* menu = MainMenu.get()) service->moveOut(*menu);
    if (Object* p = panel.get()) service->moveIn(*p);
    inFront_ = panel;
}

void MM_Animation::backToMenu(const Ref<Object>& panel) {
    status = "Menu";
    auto* service = animations(engine());
    if (!service) return;
    if (Object* menu = MainMenu.get()) service->moveIn(*menu);
    // Cleared before the slide-out starts, so its end callback finds this panel in front only if
    // `leaveMenu` has opened it again.
    inFront_ = {};
    // Slid out, the panel is put away, so nothing of it (the shop's stand and its camera)
    // stays behind the menu; unless it has been opened again meanwhile.
    if (Object* p = panel.get())
        service->moveOut(*p, true, [self = Ref<MM_Animation>(this), gone = Ref<Object>(p)] {
            // Both references are tested here because the panel or this object may be gone by the
            // time the slide ends.
            Object* o = gone.get();
            if (o && self && self->inFront_.get() != o) o->setActive(false);
        });
}

// `MM_manager`'s counting handlers call this on each step of a count, so repeated calls during one
// pop are expected.
void MM_Animation::pop(const Ref<Object>& element) {
    auto* service = animations(engine());
    Object* e = element.get();
    if (!e || !service) return;
    // A pop still under way plays on: started again it would vanish for a frame.
    auto* animation = e->getComponent<ui::PanelAnimation>();
    if (animation && animation->state() == ui::PanelAnimation::State::MovingIn) return;
    service->moveIn(*e, false);
}

void MM_Animation::showFire() {
    if (Object* fire = Fire.get()) fire->setActive(true);
}

void MM_Animation::MenuToLevelSelection() {
    leaveMenu("Levelselection", LevelSelection);
}
void MM_Animation::LevelSelectionToMenu() {
    backToMenu(LevelSelection);
}
void MM_Animation::MenuToShop() {
    leaveMenu("Shop", Shop);
}
void MM_Animation::ShopToMenu() {
    backToMenu(Shop);
}
void MM_Animation::MenuToScore() {
    leaveMenu("Score", Score);
}
void MM_Animation::ScoreToMenu() {
    backToMenu(Score);
}
void MM_Animation::MenuToQuest() {
    leaveMenu("Quest", Quest);
}
void MM_Animation::QuestToMenu() {
    backToMenu(Quest);
}
void MM_Animation::MenuToSetting() {
    leaveMenu("setting", Setting);
}
void MM_Animation::SettingToMenu() {
    backToMenu(Setting);
}
void MM_Animation::QuestMedalA() {
    pop(QuestMedal);
}
void MM_Animation::ShopCashA() {
    pop(ShopCash);
}
void MM_Animation::ShopMedalA() {
    pop(ShopMedal);
}

void MM_Animation::ShowWindow(Object* window) {
    auto* service = animations(engine());
    if (!window) return;
    if (service)
        service->moveIn(*window);
    else
        window->setActive(true);
}

// The window stays active while it slides and is switched off by the callback; without the service
// it goes at once.
void MM_Animation::HideWindow(Object* window) {
    auto* service = animations(engine());
    if (!window) return;
    if (service)
        service->moveOut(*window, true, [w = Ref<Object>(window)] {
            if (Object* o = w.get()) o->setActive(false);
        });
    else
        window->setActive(false);
}

}  // namespace velkrin
