/*
 * Steps the behaviours' coroutines in two passes, Frame and EndOfFrame. start runs a routine to
 * its first wait; after that, each pass uses ready to test the innermost routine of a chain, and
 * advance resumes it. Finished or stopped entries are only flagged, and sweep destroys them once
 * resuming_ is back to 0, because a coroutine frame must not be destroyed while it is executing.
 */
#include "platform/core/RoutineRunner.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"

namespace velkrin {

RoutineRunner::~RoutineRunner() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

// Fixes the deadline once: a due of -1 means not armed yet, and later calls leave a set value
// alone. At time 10 a scaled wait of 2 seconds gets due 12; at frame 7 NextFrame gets 8.
void RoutineRunner::arm(WaitRequest& w) {
    if (w.due >= 0) return;
    if (w.kind == WaitKind::Scaled) w.due = time_.time + w.seconds;
    if (w.kind == WaitKind::Realtime) w.due = time_.realtimeSinceStartup + w.seconds;
    if (w.kind == WaitKind::NextFrame) w.due = static_cast<double>(time_.frameCount + 1);
}

bool RoutineRunner::ready(WaitRequest& w, Phase phase, int64_t startedFrame) {
    arm(w);
    switch (w.kind) {
        case WaitKind::None: return phase == Phase::Frame;
        case WaitKind::Scaled: return phase == Phase::Frame && time_.time >= w.due;
        case WaitKind::Realtime:
            return phase == Phase::Frame && time_.realtimeSinceStartup >= w.due;
        case WaitKind::NextFrame:
            return phase == Phase::Frame && static_cast<double>(time_.frameCount) >= w.due;
        case WaitKind::EndOfFrame: return phase == Phase::EndOfFrame;
        case WaitKind::Until:
            // A routine started this frame waits at least until the next one to test.
            return phase == Phase::Frame && time_.frameCount > startedFrame && w.predicate();
    }
    return false;
}

void RoutineRunner::start(Behaviour& owner, const std::string& name, Routine routine) {
    if (!routine.valid()) return;
    auto entry = std::make_unique<Entry>(
        Entry{&owner, owner.lifeToken(), name, routine.release(), time_.frameCount});
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    // Counts as a resume, so a stop called from inside the routine can't free the frame it is
    // running in.
    ++resuming_;
    e.handle.resume();  // runs synchronously up to the first wait
    --resuming_;
    if (e.handle.done()) {
        e.stopped = true;
    } else {
        arm(e.handle.promise().wait);
    }
    if (!resuming_) sweep();
}

bool RoutineRunner::advance(Entry& e, Phase phase) {
    for (;;) {
        // Find the innermost routine of the chain and its parent.
        Routine::Handle parent{};
        Routine::Handle inner = e.handle;
        while (inner.promise().child) {
            parent = inner;
            inner = inner.promise().child;
        }
        WaitRequest& w = inner.promise().wait;
        if (!ready(w, phase, e.startedFrame)) return false;
        w = {};
        inner.resume();
        // The entry was stopped while its routine ran, so nothing more of the chain may be
        // resumed.
        if (e.stopped) return false;
        if (!inner.done()) {
            arm(inner.promise().wait);
            return false;
        }
        if (!parent) return true;
        // Detached first: the promise's destructor destroys its child, so a handle left here would
        // be destroyed twice.
        parent.promise().child = {};
        inner.destroy();
        // The parent's co_await is over: it goes on at once, in this same phase.
        parent.promise().wait = {};
        // ready refuses None in this phase, so the parent gets the kind that passes on the next
        // turn of the loop.
        if (phase == Phase::EndOfFrame) parent.promise().wait.kind = WaitKind::EndOfFrame;
    }
}

void RoutineRunner::resume(Phase phase) {
    ++resuming_;
    // Goes by index, since a resumed routine may start others and grow entries_. Entries are held
    // by pointer, so e stays valid, and new ones are visited in this same pass.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.stopped) continue;
        if (!e.token->alive) {
            e.stopped = true;
            continue;
        }
        if (advance(e, phase)) e.stopped = true;
    }
    --resuming_;
    if (!resuming_) sweep();
}

void RoutineRunner::resumeFrame() { resume(Phase::Frame); }
void RoutineRunner::resumeEndOfFrame() { resume(Phase::EndOfFrame); }

void RoutineRunner::sweep() {
    auto dead = std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) {
        if (!e->stopped) return false;
        // This also frees the chain of awaited routines, as each promise destroys its child.
        e->handle.destroy();
        return true;
    });
    entries_.erase(dead, entries_.end());
}

void RoutineRunner::stop(const Behaviour& owner, const std::string& name) {
    for (auto& e : entries_)
        if (e->owner == &owner && e->name == name) e->stopped = true;
    if (!resuming_) sweep();
}

void RoutineRunner::stopAll(const Behaviour& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner) e->stopped = true;
    if (!resuming_) sweep();
}

bool RoutineRunner::isRunning(const Behaviour& owner, const std::string& name) const {
    for (auto& e : entries_)
        if (!e->stopped && e->owner == &owner && e->name == name) return true;
    return false;
}

size_t RoutineRunner::count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; });
}

}  // namespace velkrin
