#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace velkrin {

/// A button in the 3D world (a sign, a door panel), pressed by a tap that hits it.
class WorldButton : public Component {
public:
    bool clicked = false;
    std::vector<std::function<void()>> onClick;
    void press();
};

}  // namespace velkrin
