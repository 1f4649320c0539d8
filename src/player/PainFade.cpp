#include "player/PainFade.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/ScreenOverlay.h"

namespace velkrin {

PainFade* PainFade::FadeIn(Engine& engine, const Color& color, std::shared_ptr<const Image> texture,
                           float fadeLength) {
    Object* o = engine.createObject("PainFade");
    auto* overlay = o->addComponent<ScreenOverlay>();
    overlay->color = color;
    overlay->texture = std::move(texture);
    overlay->order = 900;  // under the level fade
    auto* flash = o->addComponent<PainFade>();
    flash->picture = overlay;
    flash->startRoutine("Fade", flash->fade(color, std::max(fadeLength, 0.0001f)));
    return flash;
}

Routine PainFade::fade(Color color, float fadeLength) {
    for (float t = 0; t < fadeLength; t += engine().time().deltaTime) {
        if (picture) picture->color.a = color.a * (1 - t / fadeLength);
        co_await nextFrame();
    }
    engine().destroy(&object());
}

}  // namespace velkrin
