/*
 * Turns a health value into a fill share and a label; the text changes at once, the bar on the
 * next lateUpdate, which also turns both to the main camera.
 */
#include "enemies/FacingtoCanera.h"

#include <charconv>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"

namespace velkrin {

std::string FacingtoCanera::shortNumber(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void FacingtoCanera::powerbarset(float f_hitpoint) {
    hitpoint = f_hitpoint;
    TextPower = hitpoint == 0 ? "" : shortNumber(hitpoint) + "/" + shortNumber(TotalPoint);
    // 75 of 200 gives 0.375; a total of zero gives an empty bar instead of a division by zero.
    power = TotalPoint > 0 ? hitpoint / TotalPoint : 0;
    if (textNode)
        if (auto* label = textNode->getComponent<TextMesh>()) label->setText(TextPower);
}

void FacingtoCanera::lateUpdate() {
    transform().setLocalScale({1, 1, power});
    Camera* camera = Camera::main(engine());
    if (!camera) return;
    const Transform& view = camera->transform();
    Vec3 position = transform().position();
    // The local z axis, which the fill scales, runs along the camera's left, so the bar shrinks
    // across the screen.
    transform().lookAt(position - view.right(), -view.forward());
    if (textNode)
        textNode->transform().lookAt(textNode->transform().position() + view.forward(), view.up());
}

}  // namespace velkrin
