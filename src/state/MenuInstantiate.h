#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace velkrin {

/// Places a copy of its template when it starts.
class MenuInstantiate : public Behaviour {
public:
    std::string Menu;
    void start() override;
};

}  // namespace velkrin
