/*
 * Keeps all tweens in one list that is walked once per frame. Stopping only marks an entry, and
 * marked entries are erased at the end of the walk, so indices stay valid while handlers run. The
 * queries already treat a marked or ownerless tween as gone. Rotation punches are ordinary tweens
 * with a second list beside them that remembers each one's rest rotation.
 */
#include "platform/tween/TweenService.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace velkrin {

TweenId TweenService::start(Object& owner, TweenSpec spec) {
    return add(owner, owner, std::move(spec));
}

TweenId TweenService::start(Component& owner, TweenSpec spec) {
    return add(owner, owner.object(), std::move(spec));
}

TweenId TweenService::add(const Tracked& owner, Object& object, TweenSpec spec) {
    TweenId id = nextId_++;
    // The shared life token can still be read after the owner is gone; the raw owner pointer is
    // only ever compared.
    tweens_.push_back({id, &owner, owner.lifeToken(), &object, std::move(spec)});
    return id;
}

void TweenService::stop(TweenId id) {
    for (auto& t : tweens_)
        if (t.id == id) t.stopped = true;
}

void TweenService::stopAll(const Tracked& owner) {
    // The life check keeps a new owner at a reused address from matching the tweens of a dead one.
    for (auto& t : tweens_)
        if (t.owner == &owner && t.ownerLife->alive) t.stopped = true;
}

bool TweenService::isRunning(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return t.id == id && !t.stopped && !ownerGone(t); });
}

bool TweenService::hasTweens(const Tracked& owner) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) {
        return t.owner == &owner && !t.stopped && !ownerGone(t);
    });
}

size_t TweenService::runningCount() const {
    return std::count_if(tweens_.begin(), tweens_.end(),
                         [&](const Tween& t) { return !t.stopped && !ownerGone(t); });
}

bool TweenService::ownerGone(const Tween& tween) const {
    Object* object = tween.object.get();
    return !tween.ownerLife->alive || !object || object->destroyed();
}

void TweenService::onAnimate() {
    // Handlers may start or stop tweens: new ones wait for the next frame, and the list is
    // only compacted once every handler of this frame has returned.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        if (tweens_[i].stopped || ownerGone(tweens_[i])) {
            tweens_[i].stopped = true;
            continue;
        }
        if (!advance(tweens_[i])) continue;
        // Marked before the end handler runs, so the tween no longer counts as running inside it.
        // The handler is moved to a local because starting a tween may relocate the list entry.
        tweens_[i].stopped = true;
        if (auto onEnd = std::move(tweens_[i].spec.onEnd)) onEnd();
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.stopped; });
    forgetFinishedPunches();
}

bool TweenService::advance(Tween& tween) {
    const Time& time = engine().time();
    tween.elapsed += tween.spec.realTime ? time.unscaledDeltaTime : time.deltaTime;
    // Time past the delay is kept: with a delay of 0.5 s and 0.52 s elapsed, the first step is
    // taken at 0.02 s.
    float active = tween.elapsed - tween.spec.delay;
    if (active < 0) return false;
    const TweenSpec& spec = tween.spec;
    // A duration of zero or less finishes on its first step.
    float t = spec.duration > 0 ? std::min(active / spec.duration, 1.0f) : 1.0f;
    float value = spec.from + (spec.to - spec.from) * evaluateEase(spec.ease, t);
    if (spec.onStep) {
        // Copied: the handler may stop this tween or start others, which moves the list.
        auto onStep = spec.onStep;
        onStep(value);
    }
    // Only the local t is read here, as the handler may have left tween and spec dangling.
    return t >= 1.0f;
}

TweenId TweenService::punchRotation(Object& target, const Vec3& axis, float degrees, float duration,
                                    bool realTime) {
    Quat rest = target.transform().localRotation();
    for (auto& p : punches_) {
        // A running punch has the object in mid-swing, so its saved rest is used; reading the
        // current rotation would let repeated punches add up to a lasting turn. Finished punches
        // are skipped because the object may have been turned since.
        if (p.target.get() != &target || !isRunning(p.id)) continue;
        stop(p.id);
        rest = p.rest;
        target.transform().setLocalRotation(rest);
    }
    forgetFinishedPunches();
    Ref<Object> ref(&target);
    // The axis may have any length except zero, which cannot be normalised.
    Vec3 unitAxis = glm::normalize(axis);
    TweenSpec spec;
    spec.from = 0;
    spec.to = degrees;
    spec.duration = duration;
    spec.ease = Ease::Punch;
    spec.realTime = realTime;
    spec.onStep = [ref, rest, unitAxis](float angle) {
        if (Object* o = ref.get())
            o->transform().setLocalRotation(rest * math::angleAxis(angle, unitAxis));
    };
    spec.onEnd = [ref, rest] {
        if (Object* o = ref.get()) o->transform().setLocalRotation(rest);
    };
    TweenId id = start(target, std::move(spec));
    punches_.push_back({ref, id, rest});
    return id;
}

void TweenService::forgetFinishedPunches() {
    std::erase_if(punches_, [this](const Punch& p) { return !isRunning(p.id); });
}

}  // namespace velkrin
