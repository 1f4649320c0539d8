#pragma once
#include <functional>

#include "platform/core/Behaviour.h"

namespace velkrin {
struct InputEvent;

namespace content {

/// Lets the keys leave a full-screen ad: the back key, Enter, Space and the pad's A, B, Back
/// and Start press the button the ad offers to leave it by. The game under the ad hears none
/// of them.
class AdOverlayKeys : public Behaviour {
public:
    std::function<void()> press;

    void awake() override;
    void onDestroy() override;

private:
    void receive(const InputEvent& e);
    int listener_ = 0;
};

}  // namespace content
}  // namespace velkrin
