#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace velkrin {

/// Shows or hides an optional object; a missing one is left alone.
inline void setShown(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

/// An intro moment that, a fixed time after its object starts, hides one object and shows
/// another. The level scripts below name the two objects as their levels do.
class TimedSwap : public Behaviour {
public:
    float delay() const { return delay_; }
    void start() override;

protected:
    TimedSwap(float delay, Ref<Object>& hidden, Ref<Object>& shown)
        : delay_(delay), hidden_(hidden), shown_(shown) {}

private:
    float delay_;
    Ref<Object>& hidden_;
    Ref<Object>& shown_;
};

}  // namespace velkrin
