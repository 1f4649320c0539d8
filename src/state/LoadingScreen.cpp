/*
 * Fades a full-screen picture through shared fields: the two fade routines change fadeCol and
 * showTex over many frames, and lateUpdate copies them to the overlay component. The overlay is
 * reused if the object already has one, otherwise awake adds it.
 */
#include "state/LoadingScreen.h"

#include "platform/core/Engine.h"
#include "platform/render/ScreenOverlay.h"

namespace velkrin {

namespace {
Color towards(const Color& from, const Color& to, float t) {
    t = math::clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}
}  // namespace

void LoadingScreen::awake() {
    overlay_ = object().getComponent<ScreenOverlay>();
    if (!overlay_) overlay_ = object().addComponent<ScreenOverlay>();
    overlay_->order = 900;
}

void LoadingScreen::start() { startRoutine("Fade", fadeIn()); }

void LoadingScreen::lateUpdate() {
    if (!overlay_) return;
    overlay_->setEnabled(showTex);
    overlay_->texture = image;
    overlay_->color = fadeCol;
}

Routine LoadingScreen::fadeIn() {
    fadeCol = Color::white();
    showTex = true;
    if (isStart) {
        co_await wait(1.5);
        isStart = false;
    }
    // Each frame covers a share of what remains, so alpha nears zero without reaching it; the loop
    // stops at 0.04 and the code after it snaps to clear. At speed 2 and 60 frames a second the
    // share is about 0.033, which takes roughly 95 frames.
    while (fadeCol.a > 0.04f) {
        fadeCol = towards(fadeCol, Color::clear(), fadeSpeed * engine().time().deltaTime);
        co_await nextFrame();
    }
    fadeCol = Color::clear();
    showTex = false;
}

Routine LoadingScreen::fadeOut() {
    fadeCol = Color::clear();
    showTex = true;
    while (fadeCol.a < 0.96f) {
        fadeCol = towards(fadeCol, Color::white(), fadeSpeed * engine().time().deltaTime);
        co_await nextFrame();
    }
    fadeCol = Color::white();
}

void LoadingScreen::FadeToWhite() {
    // A fade-in still running would write fadeCol in the same frames as the fade-out, so it is
    // stopped first.
    stopAllRoutines();
    startRoutine("Fade", fadeOut());
}

}  // namespace velkrin
