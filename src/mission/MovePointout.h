#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// A marker over an objective that bobs for ever: 5 m down in a quarter second, 5 m back up.
class MovePointout : public Behaviour {
public:
    static constexpr float kTravel = 5;
    static constexpr float kSeconds = 0.25f;

    float from_value = 0;
    float to_value = 0;

    void start() override { uptodown(); }
    void uptodown();
    void downtoup();

private:
    void moveBy(float change, void (MovePointout::*next)());
    void updatefunction(float height);
};

}  // namespace velkrin
