/*
 * Runs the fade as a routine on a kept-alive overlay object, which survives the scene reload that
 * ends a fade out and then destroys itself.
 */
#include "state/LevelLoadFade.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/ScreenOverlay.h"

namespace velkrin {

LevelLoadFade* LevelLoadFade::FadeAndLoadLevel(Engine& engine, const Color& color,
                                               float fadeLength, bool fadeIn) {
    Object* o = engine.createObject("LevelLoadFadeobj");
    o->setLayer(kFadeLayer);
    engine.keepAlive(o);
    auto* overlay = o->addComponent<ScreenOverlay>();
    overlay->color = color;
    overlay->color.a = fadeIn ? 1.0f : 0.0f;
    overlay->order = 1000;
    auto* fade = o->addComponent<LevelLoadFade>();
    fade->LevelLoadFadeobj = o;
    fade->picture_ = overlay;
    // The smallest length keeps fade() from dividing by zero.
    fade->startRoutine("Fade", fade->fade(color, std::max(fadeLength, 0.0001f), fadeIn));
    return fade;
}

Routine LevelLoadFade::fade(Color color, float fadeLength, bool fadeIn) {
    float t = 0;
    for (;;) {
        // Half a second into a 2 second fade gives 0.25: alpha 0.75 fading in, 0.25 fading out.
        float a = std::clamp(t / fadeLength, 0.0f, 1.0f);
        if (picture_) picture_->color = {color.r, color.g, color.b, fadeIn ? 1 - a : a};
        if (t >= fadeLength) break;
        co_await nextFrame();
        t += engine().time().deltaTime;
    }
    if (!fadeIn) {
        engine().scenes().load(engine().scenes().activeName());
        // The full colour stays up for a second after the reload is asked for, before the object
        // goes.
        co_await wait(1.0);
    }
    engine().destroy(&object());
}

}  // namespace velkrin
