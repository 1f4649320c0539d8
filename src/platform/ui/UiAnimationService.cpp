/*
 * Moves panels in and out by writing offset, scale and alpha into their RectTransforms. A move
 * collects the animated elements, measures at their rest places how far slides must go, then play
 * starts a tween whose steps call apply. Progress is a fraction shown, 0 for out and 1 for at
 * rest, so an exit is an entrance run backwards. Elements that appear by themselves are queued by
 * shown and start in the next onAnimate.
 */
#include "platform/ui/UiAnimationService.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiService.h"

namespace velkrin::ui {
namespace {

bool isSlide(PanelMotion m) {
    return m == PanelMotion::SlideLeft || m == PanelMotion::SlideRight ||
           m == PanelMotion::SlideTop || m == PanelMotion::SlideBottom;
}

/// How far the element must move for its rectangle (min, max, in canvas units) to leave a
/// canvas of `size` by the edge of the motion.
Vec2 offscreenOffset(PanelMotion motion, Vec2 min, Vec2 max, Vec2 size) {
    // A rectangle from x 100 to 300 on a canvas 1280 wide moves by -300 to leave on the left, or
    // by 1280 - 100 = 1180 on the right.
    switch (motion) {
        case PanelMotion::SlideLeft:
            return {-max.x, 0};
        case PanelMotion::SlideRight:
            return {size.x - min.x, 0};
        case PanelMotion::SlideTop:
            return {0, -max.y};
        case PanelMotion::SlideBottom:
            return {0, size.y - min.y};
        default:
            return {0, 0};
    }
}

}  // namespace

void UiAnimationService::moveIn(Object& panel, bool withChildren, std::function<void()> done) {
    // Activating the panel can report its elements to shown; the flag keeps them out of the
    // automatic queue, or their entrance would start a second time.
    activating_ = true;
    panel.setActive(true);
    activating_ = false;
    auto elements = collect(panel, withChildren);
    measureOutOffsets(elements, true);
    // Holds when the panel's own animation comes first in the list. That element then gets done;
    // without one, done runs at once, even while children are still moving.
    bool rootAnimated = !elements.empty() && &elements.front()->object() == &panel;
    for (size_t i = 0; i < elements.size(); ++i)
        play(*elements[i], true, i == 0 && rootAnimated ? std::move(done) : nullptr);
    if (!rootAnimated && done) done();
}

void UiAnimationService::moveOut(Object& panel, bool withChildren, std::function<void()> done) {
    auto elements = collect(panel, withChildren);
    measureOutOffsets(elements, false);
    bool rootAnimated = !elements.empty() && &elements.front()->object() == &panel;
    for (size_t i = 0; i < elements.size(); ++i)
        play(*elements[i], false, i == 0 && rootAnimated ? std::move(done) : nullptr);
    if (!rootAnimated && done) done();
}

void UiAnimationService::snapOut(Object& panel, bool withChildren) {
    auto elements = collect(panel, withChildren);
    measureOutOffsets(elements, false);
    // Running tweens are stopped before the final pose is written, since their next step would
    // overwrite it.
    auto* tweens = engine().findService<TweenService>();
    for (PanelAnimation* e : elements) {
        if (tweens) tweens->stopAll(*e);
        apply(*e, e->moveOut, 0);
        e->state_ = PanelAnimation::State::Out;
    }
}

void UiAnimationService::enableRaycaster(Canvas& canvas, bool on) {
    canvas.setRaycasterEnabled(on);
}

void UiAnimationService::shown(PanelAnimation& element) {
    // Queues a reference instead of playing, as the element may be hidden or destroyed before the
    // queue is worked off.
    if (autoAnimation_ && !activating_) autoQueue_.emplace_back(&element);
}

void UiAnimationService::onAnimate() {
    // Takes the queue away first, so that elements shown during the loop wait for the next call
    // instead of changing the list being walked.
    auto queue = std::move(autoQueue_);
    autoQueue_.clear();
    for (auto& ref : queue) {
        PanelAnimation* e = ref.get();
        // Checked again here: switching automatic animation off also drops entries already
        // waiting.
        if (!autoAnimation_ || !e || !e->isActiveAndEnabled()) continue;
        measureOutOffsets({e}, true);
        play(*e, true, nullptr);
    }
}

std::vector<PanelAnimation*> UiAnimationService::collect(Object& panel, bool withChildren) const {
    if (!withChildren) {
        auto* own = panel.getComponent<PanelAnimation>();
        return own ? std::vector<PanelAnimation*>{own} : std::vector<PanelAnimation*>{};
    }
    return panel.getComponentsInChildren<PanelAnimation>();
}

void UiAnimationService::measureOutOffsets(const std::vector<PanelAnimation*>& elements,
                                           bool entering) {
    // Leftover animation would distort the measurement, also through a moved parent, so all
    // elements are reset before the one layout that serves them all.
    for (PanelAnimation* e : elements)
        if (auto* rt = e->object().getComponent<RectTransform>()) {
            rt->animationOffset = {0, 0};
            rt->animationScale = 1;
        }
    auto* ui = engine().findService<UiService>();
    if (ui) ui->layout();
    for (PanelAnimation* e : elements) {
        PanelMotion motion = (entering ? e->moveIn : e->moveOut).motion;
        auto* rt = e->object().getComponent<RectTransform>();
        auto* canvas = e->object().getComponentInParent<Canvas>();
        if (!isSlide(motion) || !rt || !canvas) continue;
        float scale = ui ? canvas->scaleFactor() : 1.0f;
        Vec2 size = ui ? canvas->size() : canvas->referenceResolution;
        // Screen pixels to canvas units, the units in which animationOffset is applied.
        Vec2 a = rt->screenMin() / scale, b = rt->screenMax() / scale;
        if (!ui) a = b = size * 0.5f;  // never laid out: assume the middle of the screen
        e->outOffset_ = offscreenOffset(motion, glm::min(a, b), glm::max(a, b), size);
    }
}

void UiAnimationService::play(PanelAnimation& e, bool entering, std::function<void()> done) {
    auto* tweens = engine().findService<TweenService>();
    if (tweens) tweens->stopAll(e);
    const PanelMove& move = entering ? e.moveIn : e.moveOut;
    float from = entering ? 0.0f : 1.0f, to = 1.0f - from;
    auto finalState = entering ? PanelAnimation::State::In : PanelAnimation::State::Out;
    // Without anything to animate over time the end pose is set at once, the delay is skipped and
    // done runs before play returns.
    if (!tweens || move.motion == PanelMotion::None || move.duration <= 0) {
        apply(e, move, to);
        e.state_ = finalState;
        if (done) done();
        return;
    }
    // The start pose is set now and not with the first step, so an entering element stays out of
    // sight during its delay.
    apply(e, move, from);
    e.state_ = entering ? PanelAnimation::State::MovingIn : PanelAnimation::State::MovingOut;
    // The element may be destroyed while the tween is pending, so the callbacks look it up each
    // time. They hold their own copy of the move, so editing the settings does not alter a running
    // animation.
    Ref<PanelAnimation> ref(&e);
    TweenSpec spec;
    spec.from = from;
    spec.to = to;
    spec.duration = move.duration;
    spec.ease = move.ease;
    spec.delay = move.delay;
    spec.realTime = true;  // menus animate while the game is frozen
    spec.onStep = [ref, move](float shown) {
        if (auto* p = ref.get()) apply(*p, move, shown);
    };
    // The state is set before done runs, so the callback sees the final one; done runs even if the
    // element is gone.
    spec.onEnd = [ref, finalState, done = std::move(done)] {
        if (auto* p = ref.get()) p->state_ = finalState;
        if (done) done();
    };
    tweens->start(e, std::move(spec));
}

void UiAnimationService::apply(PanelAnimation& e, const PanelMove& move, float shown) {
    auto* rt = e.object().getComponent<RectTransform>();
    if (!rt) return;
    // All three values are reset first, so that a fade after a slide, say, does not keep the old
    // offset.
    rt->animationOffset = {0, 0};
    rt->animationScale = 1;
    rt->animationAlpha = 1;
    // Shown is not clamped for a slide, so an ease that overshoots carries the element past its
    // place: at 1.1 the offset is -0.1 of the way out. A scale may pass 1 but not go below 0,
    // which would mirror the element.
    if (isSlide(move.motion))
        rt->animationOffset = e.outOffset_ * (1.0f - shown);
    else if (move.motion == PanelMotion::Pop)
        rt->animationScale = std::max(shown, 0.0f);
    else  // a fade, or without a motion a cut: shown or hidden at once
        rt->animationAlpha = std::clamp(shown, 0.0f, 1.0f);
}

}  // namespace velkrin::ui
