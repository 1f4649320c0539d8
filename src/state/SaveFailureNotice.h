#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace velkrin {

/// Shows its notice ("progress could not be saved") once the saved game has failed a write,
/// so the player knows before quitting that this session's progress may be lost.
class SaveFailureNotice : public Behaviour {
public:
    Ref<Object> notice;  // hidden until a save fails

    void start() override;
    void update() override;
};

}  // namespace velkrin
