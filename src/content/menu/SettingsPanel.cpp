#include "content/menu/MenuPanels.h"
#include "content/menu/SettingsPages.h"
#include "content/ui/ConsentQuestion.h"
#include "content/ui/SettingsSwitches.h"
#include "content/ui/Theme.h"
#include "menu/MM_Setting.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "state/SplashManage.h"

namespace velkrin::content {

namespace {
constexpr float kPageTop = 84;

/// The game's own choices: the four switches and the look slider, run by `MM_Setting`.
void buildGamePage(MenuBuild& b, Object* page) {
    SettingsSwitches s = buildSettingsSwitches(b.ui, page, 1100);
    // The component sits on the canvas, not on the page, so hiding the Game page does not
    // deactivate the object that carries it.
    auto* setting = b.canvas->addComponent<MM_Setting>();
    setting->sound = s.sound;
    setting->music = s.music;
    setting->quality = s.quality;
    setting->auto_shoot = s.autoShoot;
    setting->sensitivity = s.sensitivity;
    setting->OBSound = b.canvas->find("Sounds");
    if (Object* music = b.canvas->find("Music")) setting->bbmusic = music->getComponent<AudioSource>();
}

/// The privacy button at the foot of the game page: it asks the first start's consent
/// question again, over the menu, and the answer is saved as the first one was.
void buildPrivacy(MenuBuild& b, Object* page) {
    auto* privacy = b.canvas->addComponent<SplashManage>();
    privacy->TermsPanel = buildConsentQuestion(b.ui, b.canvas, *privacy);
    ui::Button* button = menuButton(
        b, "Privacy", page, Place::at({0, 1}, {0, 0}, {300, 60}), "PRIVACY",
        [privacy] { privacy->ShowTerms(); }, theme::kButton);
    privacy->PrivacyButton = &button->object();
}

/// The tab buttons across the top; each shows its page and hides the others.
void buildTabs(MenuBuild& b, Object* content, const std::vector<Object*>& pages) {
    const char* captions[] = {"GAME", "OPTIONS", "CONTROLS"};
    const char* names[] = {"GameTab", "OptionsTab", "ControlsTab"};
    std::vector<ui::Button*> tabs;
    for (size_t i = 0; i < pages.size(); ++i)
        tabs.push_back(menuButton(b, names[i], content,
                                  Place::at({0.5f, 0}, {(float(i) - 1) * 250, 0}, {236, 58}),
                                  captions[i], nullptr, theme::kButton));
    for (size_t i = 0; i < pages.size(); ++i)
        tabs[i]->onClick.push_back([tabs, pages, i] {
            for (size_t j = 0; j < pages.size(); ++j) {
                pages[j]->setActive(j == i);
                UiFactory::paint(*tabs[j], j == i ? theme::kAccent : theme::kButton);
            }
        });
    UiFactory::paint(*tabs[0], theme::kAccent);
}
}  // namespace

Object* buildSettingsPanel(MenuBuild& b) {
    Object* panel = buildPanelFrame(b, "Setting", "SETTINGS");
    Object* content = contentOf(panel);
    auto page = [&](const char* name) {
        return b.ui.node(name, content, Place::at({0.5f, 0}, {0, kPageTop}, {1100, 470}));
    };
    Object* game = page("Game");
    Object* options = page("Options");
    Object* controls = page("Controls");
    buildGamePage(b, game);
    buildOptionsPage(b, options);
    buildControlsPage(b, controls);
    options->setActive(false);
    controls->setActive(false);
    buildTabs(b, content, {game, options, controls});
    buildPrivacy(b, game);
    return panel;
}

}  // namespace velkrin::content
