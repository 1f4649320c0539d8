#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace velkrin::content {

/// What a house ad's "PLAY NOW" promised to open (the level map, the shop, the wheel):
/// the menu's button for it, pressed as soon as it is on screen and within reach, at once
/// in the menu and on the next visit to it from a mission.
class AdCallThrough : public Behaviour {
public:
    /// The button's path from its canvas ("MenuCanvas/MainMenu/Buttons/Shop").
    void open(const std::string& buttonPath) { pending_ = buttonPath; }
    const std::string& pending() const { return pending_; }

    void update() override;

private:
    std::string pending_;
};

}  // namespace velkrin::content
