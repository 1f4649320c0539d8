/*
 * Runs named callbacks for behaviours once their time has come. A call's data sits in a slot of
 * calls_, while queue_ holds entries that refer to slots by index, earliest due first. Each slot
 * in use has exactly one queue entry, so a cancelled call keeps its slot until runDue pops that
 * entry.
 */
#include "platform/core/Invoker.h"

#include "platform/core/Behaviour.h"

namespace velkrin {

void Invoker::schedule(Behaviour& owner, const std::string& name, double now, float delay,
                       float repeatInterval, std::function<void()> fn) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(calls_.size());
        calls_.emplace_back();
    }
    calls_[slot] = Call{&owner, owner.lifeToken(), name, std::move(fn), repeatInterval};
    queue_.push({now + (delay > 0 ? delay : 0), nextSeq_++, slot});
    ++live_;
}

// The token check keeps a dead owner's calls from matching a new behaviour allocated at the same
// address.
bool Invoker::matches(const Call& c, const Behaviour& owner, const std::string* name) const {
    return !c.cancelled && c.owner == &owner && c.token && c.token->alive &&
           (!name || c.name == *name);
}

void Invoker::cancelWhere(const Behaviour& owner, const std::string* name) {
    for (Call& c : calls_) {
        if (!matches(c, owner, name)) continue;
        // Only marked here: the slot can't be reused while its queue entry still points at it.
        c.cancelled = true;
        c.fn = nullptr;
        --live_;
    }
}

void Invoker::cancel(const Behaviour& owner, const std::string& name) { cancelWhere(owner, &name); }
void Invoker::cancelAll(const Behaviour& owner) { cancelWhere(owner, nullptr); }

bool Invoker::isInvoking(const Behaviour& owner, const std::string& name) const {
    for (const Call& c : calls_)
        if (matches(c, owner, &name)) return true;
    return false;
}

void Invoker::freeSlot(uint32_t slot) {
    calls_[slot] = Call{};
    calls_[slot].cancelled = true;
    freeSlots_.push_back(slot);
}

void Invoker::runDue(double now) {
    while (!queue_.empty() && queue_.top().due <= now) {
        Entry e = queue_.top();
        queue_.pop();
        Call& call = calls_[e.slot];
        bool ownerGone = !call.token || !call.token->alive;
        if (call.cancelled || ownerGone) {
            // cancelWhere has already taken a cancelled call out of live_.
            if (!call.cancelled) --live_;
            freeSlot(e.slot);
            continue;
        }
        // Copy what is needed: the call may schedule others and grow the table.
        std::function<void()> fn = call.fn;
        float repeat = call.repeat;
        if (repeat > 0) {
            // Counted from e.due, not now, so a late run catches up: due 1.0 with repeat 0.5 runs
            // at 1.0, 1.5 and 2.0 when now is 2.2.
            queue_.push({e.due + repeat, nextSeq_++, e.slot});
        } else {
            --live_;
            freeSlot(e.slot);
        }
        fn();
    }
}

}  // namespace velkrin
