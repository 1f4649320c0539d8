/*
 * Multiplies base colour and tint per channel; opacity scales alpha alone.
 */
#include "platform/ui/Graphic.h"

namespace velkrin::ui {

Color Graphic::drawColor(const Color& base, float alpha) const {
    return {base.r * tint_.r, base.g * tint_.g, base.b * tint_.b, base.a * tint_.a * alpha};
}

}  // namespace velkrin::ui
