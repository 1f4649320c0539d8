#include "state/WorldButton.h"

namespace velkrin {

void WorldButton::press() {
    clicked = true;
    auto actions = onClick;  // an action may change the list
    for (auto& action : actions) action();
}

}  // namespace velkrin
