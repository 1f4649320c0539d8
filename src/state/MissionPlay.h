#pragma once
#include "platform/core/Ref.h"

namespace velkrin {

class Engine;
class Object;

/// Whether the player has the mission in hand: the controls canvas is out (it comes out when
/// the intro's fly-over ends and goes away for the end cut-scene). A scene without that canvas
/// (a test bed) is always in play. The canvas is looked up once.
class MissionPlay {
public:
    explicit MissionPlay(Engine& engine);
    bool playing() const;

private:
    bool hasControls_ = false;
    Ref<Object> controls_;
};

}  // namespace velkrin
