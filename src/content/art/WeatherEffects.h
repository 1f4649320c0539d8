#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace velkrin {
class Object;
}

namespace velkrin::art {

class ArtKit;

/// Keeps its object a little above the player's camera, so that falling rain or snow is
/// always around the view while a few hundred particles are enough.
class FollowView : public Behaviour {
public:
    float height = 3;
    void lateUpdate() override;

private:
    Ref<Object> view_;  // the player's camera, "Main Camera"
};

/// True for the kinds of weather that fall as particles ("rain", "snow"); "fog" and
/// "clear" are the mood's fog alone.
bool fallsAsParticles(const std::string& weather);

/// Adds falling rain or snow below `parent` (a "Weather" object that follows the view).
void addWeather(Object& parent, ArtKit& kit, const std::string& weather);

}  // namespace velkrin::art
