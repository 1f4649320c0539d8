/*
 * Assembles the title screen: a camera, a canvas with the key art and titles, the menu music, a
 * consent panel and a privacy button. The `SplashManage` component on the canvas root is the hub:
 * the builder stores the music, background, panel and button in its fields, and the buttons call
 * back into it. It is therefore created before the widgets that refer to it. Panel and privacy
 * button both start inactive.
 */
#include "content/scenes/SplashScene.h"

#include "content/scenes/SplashArt.h"
#include "content/sound/SoundLibrary.h"
#include "content/ui/Theme.h"
#include "content/ui/UiFactory.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/SplashManage.h"

namespace velkrin::content {

namespace {
// Returns the full-screen shade, not the box, so activating that one object shows or hides the
// whole dialog. The handlers capture `splash` by reference; this binds to the component itself,
// which sits on `root`, and not to the parameter, so it still holds after the return.
Object* buildTermsPanel(UiFactory& ui, Object* root, SplashManage& splash) {
    Object* shade = &ui.image("TermsPanel", root, Place::fill(), theme::kShade)->object();
    Object* box = &ui.panel("Panel", shade, Place::centre({720, 380}), theme::kPanel)->object();
    ui.text("Title", box, Place::at({0.5f, 0}, {0, 26}, {640, 50}), "BEFORE YOU PLAY",
            TextStyle::of(36, theme::kAccent, HorizontalAlign::Center, true));
    TextStyle body = TextStyle::of(22, theme::kText, HorizontalAlign::Center, false);
    ui.text("Body", box, Place::at({0.5f, 0}, {0, 96}, {640, 150}),
            "Velkrin shows ads for its own missions, guns and fortune wheel to stay free. "
            "They use no identifier of this device, whatever you answer. May ads be chosen to "
            "suit you? You can change your answer at any time with the privacy button.",
            body);
    // The two buttons are 260 apart and 230 wide, which leaves a gap of 30 between them; longer
    // labels have to fit that width.
    ui.button("Yes", box, Place::at({0.5f, 1}, {-130, -34}, {230, 64}), "YES",
              [&splash] { splash.OnClickYes(); }, theme::kAccent);
    ui.button("No", box, Place::at({0.5f, 1}, {130, -34}, {230, 64}), "NO, THANKS",
              [&splash] { splash.OnClickNo(); }, theme::kButton);
    shade->setActive(false);
    return shade;
}
}  // namespace

void buildSplashScene(SceneBuild& build) {
    Engine& engine = build.engine();
    UiFactory ui(engine);
    Object* camera = engine.createObject("Main Camera");
    camera->setTag("MainCamera");
    Object* root = ui.canvas("SplashCanvas");
    auto* splash = root->addComponent<SplashManage>();

    Object* background = &ui.image("Background", root, Place::fill(), {0.04f, 0.05f, 0.04f, 1})
                              ->object();
    // Art and titles are children of the background, so they are hidden or shown along with it.
    buildSplashArt(ui, background);
    ui.text("Title", background, Place::centre({900, 140}, {0, -170}), "VELKRIN",
            TextStyle::of(120, theme::kAccent, HorizontalAlign::Center, true));
    ui.text("Subtitle", background, Place::centre({900, 40}, {0, -85}), "THE HARLOW CREEK OUTBREAK",
            TextStyle::of(28, theme::kText, HorizontalAlign::Center, true));
    auto* music = engine.createObject("Music", root)->addComponent<AudioSource>();
    music->clip = SoundLibrary::shared().get("music.menu");
    music->group = AudioSource::Group::Music;
    music->volume = 0.45f;
    music->loop = true;
    // The source does not start by itself when the scene loads; it is handed to `splash` through
    // the `music` field.
    music->playOnAwake = false;
    splash->music = music;

    splash->Background = background;
    splash->TermsPanel = buildTermsPanel(ui, root, *splash);
    // Captures the pointer by value, because the local variable is gone by the time the button is
    // clicked.
    ui::Button* privacy = ui.button("PrivacyButton", root, Place::at({1, 1}, {-16, -16}, {150, 44}),
                                    "PRIVACY", [splash] { splash->ShowTerms(); }, theme::kPanel);
    splash->PrivacyButton = &privacy->object();
    privacy->object().setActive(false);
}

}  // namespace velkrin::content
