/*
 * Finds the running flash by its object name or builds a new one, then runs a routine that lowers
 * the picture's alpha frame by frame and destroys the object at the end.
 */
#include "player/PainFade.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/ScreenOverlay.h"

namespace velkrin {

PainFade* PainFade::FadeIn(Engine& engine, const Color& color, std::shared_ptr<const Image> texture,
                           float fadeLength) {
    PainFade* flash = nullptr;
    if (Object* fading = engine.find("PainFade")) flash = fading->getComponent<PainFade>();
    if (!flash) {
        Object* o = engine.createObject("PainFade");
        auto* overlay = o->addComponent<ScreenOverlay>();
        overlay->color = Color{color.r, color.g, color.b, 0};
        overlay->order = 900;  // under the level fade
        flash = o->addComponent<PainFade>();
        flash->picture = overlay;
    }
    flash->picture->texture = std::move(texture);
    flash->restart(color, std::max(fadeLength, 0.0001f));
    return flash;
}

void PainFade::restart(Color color, float fadeLength) {
    // With the cap at 0.4, a request of 0.3 over a flash still at 0.2 starts at 0.3, and a request
    // of 0.9 starts at 0.4.
    color.a = std::clamp(std::max(color.a, picture->color.a), 0.0f, kMaxOpacity);
    picture->color = color;
    // The old fade has to stop first, or it would reach its end and destroy the object under the
    // new one.
    stopRoutine("Fade");
    startRoutine("Fade", fade(color, fadeLength));
}

Routine PainFade::fade(Color color, float fadeLength) {
    for (float t = 0; t < fadeLength; t += engine().time().deltaTime) {
        if (picture) picture->color.a = color.a * (1 - t / fadeLength);
        co_await nextFrame();
    }
    engine().destroy(&object());
}

}  // namespace velkrin
