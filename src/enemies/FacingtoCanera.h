#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace velkrin {

/// The floating health bar above an enemy ("powerbar/redbar"): scaled to the health left
/// and turned to the camera every frame, with the numbers on a 3D text over it.
class FacingtoCanera : public Behaviour {
public:
    float power = 1;
    float TotalPoint = 200;
    float hitpoint = 200;
    std::string TextPower;  // "75/100"; empty once the enemy is dead
    Ref<Object> textNode;  // carries the TextMesh that shows TextPower

    void lateUpdate() override;
    void powerbarset(float f_hitpoint);
    /// A number in its shortest decimal form: 75, 62.5.
    static std::string shortNumber(float value);
};

}  // namespace velkrin
