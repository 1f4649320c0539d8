/*
 * Compares the label with the current weapon name on each update and writes the text only when it
 * differs.
 */
#include "content/mission/WeaponNameLabel.h"

#include "platform/ui/Text.h"
#include "state/PlayerPref.h"

namespace velkrin::content {

void WeaponNameLabel::update() {
    if (auto* text = object().getComponent<ui::Text>())
        if (text->text != PlayerPref::CurrentWeaponName) text->text = PlayerPref::CurrentWeaponName;
}

}  // namespace velkrin::content
