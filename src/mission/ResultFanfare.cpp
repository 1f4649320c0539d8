/*
 * Plays the win or lose sting, then runs a tween that writes the rising reward into the text.
 * Sounds started here respect the player's sound setting.
 */
#include "mission/ResultFanfare.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Text.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
void play(const Ref<AudioSource>& source) {
    if (source && PlayerPref::IsSoundOn) source->play();
}
}  // namespace

void ResultFanfare::present(bool won, int reward, ui::Text* text) {
    play(won ? winSting : loseSting);
    if (!text) return;
    // The callback holds a Ref and tests it at each step, because the text may be gone before the
    // count ends.
    Ref<ui::Text> shown = text;
    shown->text = "+0";
    TweenSpec spec;
    spec.from = 0;
    spec.to = static_cast<float>(reward);
    spec.duration = kCountSeconds;
    spec.delay = kCountDelay;
    spec.realTime = true;
    spec.onStep = [this, shown](float v) {
        // Starts the ticking again whenever its clip runs out during the count.
        if (counting && !counting->isPlaying()) play(counting);
        // Adding 0.5 before the cast rounds to the nearest whole number: 11.6 shows as +12, 11.4
        // as +11.
        if (shown) shown->text = "+" + std::to_string(static_cast<int>(v + 0.5f));
    };
    spec.onEnd = [this] { stopCounting(); };
    engine().service<TweenService>()->start(*this, std::move(spec));
}

void ResultFanfare::stopCounting() {
    if (counting) counting->stop();
}

}  // namespace velkrin
