/*
 * Drives the gallery by three means: the bars, the dial and the wheel are computed from elapsed
 * time every frame, the cash count and the armor run as tweens, and the notices and the punch
 * repeat on timers. Callbacks test their references before use, so any of the targets may be
 * unset.
 */
#include "content/testbeds/UiGalleryShow.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/tween/Counting.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAnimationService.h"

namespace velkrin::content {

void UiGalleryShow::start() {
    engine().service<ui::UiAnimationService>()->setAutoAnimation(false);
    countCash();
    drainArmor();
    cycleNotices();
    invokeRepeating("Notices", 3.0f, 3.0f, [this] { cycleNotices(); });
    invokeRepeating("Punch", 0.2f, 2.5f, [this] {
        auto* tweens = engine().service<TweenService>();
        if (punchTarget) tweens->punchRotation(*punchTarget, {0, 0, 1}, 25, 1.2f);
    });
}

void UiGalleryShow::update() {
    showTime_ += engine().time().deltaTime;
    // A wave between 0 and 1 that starts at 1 and repeats about every 4.8 seconds. Health follows
    // it from 1 down to 0.35, while stamina runs the opposite way from 0.2 up to 1.
    float wave = 0.5f + 0.5f * std::cos(showTime_ * 1.3f);
    if (healthFill) healthFill->fillAmount = 0.35f + 0.65f * wave;
    // Starts at 0.3, gains 0.4 a second and wraps to empty on reaching 1, so a full round takes
    // 2.5 seconds.
    if (reloadDial) reloadDial->fillAmount = std::fmod(showTime_ * 0.4f + 0.3f, 1.0f);
    if (staminaFill) staminaFill->fillAmount = 0.2f + 0.8f * (1 - wave);
    if (wheel) wheel->transform().setLocalEulerAngles({0, 0, -showTime_ * 40.0f});
}

void UiGalleryShow::countCash() {
    auto* tweens = engine().service<TweenService>();
    TweenSpec spec;
    spec.from = 0;
    spec.to = 1000;
    spec.duration = countingDuration(spec.from, spec.to);
    spec.onStep = [this](float v) {
        if (cashText) cashText->text = std::to_string(static_cast<int>(v));
    };
    tweens->start(*this, std::move(spec));
}

void UiGalleryShow::drainArmor() {
    auto* tweens = engine().service<TweenService>();
    TweenSpec spec;
    spec.from = 1;
    spec.to = 0;
    spec.duration = 5;
    spec.onStep = [this](float v) {
        if (armorFill) armorFill->fillAmount = v;
    };
    // Starting again from the end callback makes the loop: the bar jumps back to full and drains
    // for another 5 seconds.
    spec.onEnd = [this] { drainArmor(); };
    tweens->start(*this, std::move(spec));
}

void UiGalleryShow::cycleNotices() {
    auto* animations = engine().service<ui::UiAnimationService>();
    for (const Ref<Object>& notice : {headshotNotice, cashNotice, magazineNotice})
        if (notice) animations->moveIn(*notice, false);
    // The exit starts 2.2 seconds after the entrance and takes 0.35, so it is over before the next
    // cycle at 3 seconds.
    invoke("NoticesOut", 2.2f, [this] {
        auto* anim = engine().service<ui::UiAnimationService>();
        for (const Ref<Object>& notice : {headshotNotice, cashNotice, magazineNotice})
            if (notice) anim->moveOut(*notice, false);
    });
}

}  // namespace velkrin::content
