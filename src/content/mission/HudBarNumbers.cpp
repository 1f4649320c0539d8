/*
 * Writes health and remaining armor as text each frame, touching a label only when its value has
 * changed.
 */
#include "content/mission/HudBarNumbers.h"

#include <cmath>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/PlayerPref.h"

namespace velkrin::content {

namespace {
void write(const Ref<ui::Text>& text, const std::string& value) {
    if (text && text->text != value) text->text = value;
}
}  // namespace

void HudBarNumbers::update() {
    write(health, std::to_string(PlayerPref::Health));
    float left = armorFill ? armorFill->fillAmount : 0;
    // Rounded up, so a last sliver such as 0.004 still reads 1%; at zero the label is emptied.
    write(armor, left > 0 ? std::to_string(static_cast<int>(std::ceil(left * 100))) + "%" : "");
}

}  // namespace velkrin::content
