#pragma once
#include <vector>

#include "player/Activatable.h"

namespace velkrin {

/// On an item: keeps a group of enemies hidden until the player takes the item.
class MonsterItemTrap : public Activatable {
public:
    std::vector<Ref<Object>> npcsToTrigger;

    void start() override;
    void ActivateObject() override;
};

}  // namespace velkrin
