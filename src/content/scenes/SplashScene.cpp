/*
 * Lays out the title screen on one canvas, with a tagged camera object beside it. The key art and
 * both texts hang under the background, so they belong to it, while the consent question and the
 * privacy button are given the canvas itself as parent. SplashManage gets pointers to the
 * background, music, consent panel and button.
 */
#include "content/scenes/SplashScene.h"

#include "content/scenes/SplashArt.h"
#include "content/ui/ConsentQuestion.h"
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


void buildSplashScene(SceneBuild& build) {
    Engine& engine = build.engine();
    UiFactory ui(engine);
    Object* camera = engine.createObject("Main Camera");
    camera->setTag("MainCamera");
    Object* root = ui.canvas("SplashCanvas");
    auto* splash = root->addComponent<SplashManage>();

    Object* background = &ui.image("Background", root, Place::fill(), {0.04f, 0.05f, 0.04f, 1})
                              ->object();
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
    // The clip is only prepared here; starting it is left to whoever holds splash->music.
    music->playOnAwake = false;
    splash->music = music;

    splash->Background = background;
    splash->TermsPanel = buildConsentQuestion(ui, root, *splash);
    // The lambda copies the pointer instead of referring to this function's variable, because a
    // click comes after the function has returned.
    ui::Button* privacy = ui.button("PrivacyButton", root, Place::at({1, 1}, {-16, -16}, {150, 44}),
                                    "PRIVACY", [splash] { splash->ShowTerms(); }, theme::kPanel);
    splash->PrivacyButton = &privacy->object();
    privacy->object().setActive(false);
}

}  // namespace velkrin::content
