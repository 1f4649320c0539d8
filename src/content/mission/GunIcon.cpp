/*
 * Keeps the picture on the gun button in step with the current weapon by checking the weapon's
 * name each frame.
 */
#include "content/mission/GunIcon.h"

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiService.h"
#include "state/PlayerPref.h"

namespace velkrin::content {

const char* GunIcon::spriteFor(const std::string& weaponName) {
    struct Kind {
        const char* weapon;
        const char* sprite;
    };
    static const Kind kinds[] = {{"Sniper", "gun_sniper"}, {"M4", "gun_assault"},
                                 {"AK47", "gun_assault"},  {"Shotgun", "gun_shotgun"},
                                 {"M1911", "gun_pistol"},  {"FNP", "gun_pistol"},
                                 {"MP5", "gun_smg"}};
    // The whole name has to match, case included; any other name gets the rifle picture.
    for (const Kind& k : kinds)
        if (weaponName == k.weapon) return k.sprite;
    return "gun_rifle";
}

void GunIcon::update() {
    const char* wanted = spriteFor(PlayerPref::CurrentWeaponName);
    if (shown_ == wanted) return;
    // shown_ is set only once an image has taken the sprite, so without one the next frame tries
    // again.
    if (auto* image = object().getComponent<ui::Image>()) {
        image->sprite = engine().service<ui::UiService>()->sprites().get(wanted);
        shown_ = wanted;
    }
}

}  // namespace velkrin::content
