#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// Chooses the intro when a mission scene starts: the typed briefing when coming from the
/// menu or the next-mission button, straight to the fly-over on a replay.
class StartLevel_info : public Behaviour {
public:
    Ref<Object> other_level_info;
    void start() override;
};

}  // namespace velkrin
