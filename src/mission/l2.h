#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// The clinic's opening moment: the vessel breaks, dust rises, the view cuts to the second
/// camera, and the doctor turns into a zombie. The whole scene is put away after 14 s.
class l2 : public Behaviour {
public:
    static constexpr float kVesselBreaks = 1;
    static constexpr float kDustRises = kVesselBreaks + 2;
    static constexpr float kDoctorTurns = kDustRises + 6;
    static constexpr float kSceneEnds = 14;

    Ref<Object> vessel1, vessel2;
    Ref<Object> smokebefore, dustsmoke, smokeafter;
    Ref<Object> Firstcamera, Lastcamera;
    Ref<Object> doctor, drzombee;
    Ref<Object> L2;

    void start() override;

private:
    void vesselBreaks();
    void dustRises();
    void doctorTurns();
};

}  // namespace velkrin
