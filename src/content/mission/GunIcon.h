#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace velkrin::content {

/// The picture on the HUD's gun button: the kind of gun in hand, kept to it as the player
/// switches.
class GunIcon : public Behaviour {
public:
    /// The sprite of a weapon by its name ("Sniper", "M4", "MP5"...).
    static const char* spriteFor(const std::string& weaponName);

    /// The sprite shown now.
    const std::string& shown() const { return shown_; }
    void update() override;

private:
    std::string shown_;
};

}  // namespace velkrin::content
