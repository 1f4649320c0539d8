/*
 * Creates one kept-alive sound object and hooks it to the UI's click feedback; without a UI
 * service it does nothing.
 */
#include "state/ButtonClickSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiService.h"
#include "state/PlayerPref.h"

namespace velkrin {

void ButtonClickSound::install(Engine& engine, ClipRef click) {
    auto* ui = engine.findService<ui::UiService>();
    if (!ui) return;
    Object* holder = engine.createObject(kObjectName);
    engine.keepAlive(holder);
    auto* source = holder->addComponent<AudioSource>();
    source->clip = std::move(click);
    source->volume = kVolume;
    source->playOnAwake = false;
    Ref<AudioSource> player = source;
    ui->setClickFeedback([player] {
        // Both are checked at each click, so switching sound off works at once and a destroyed
        // source is skipped.
        if (player && PlayerPref::IsSoundOn) player->play();
    });
}

}  // namespace velkrin
