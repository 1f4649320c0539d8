/*
 * Plays a scripted scene by queuing its four steps at the start, each one switching objects on or
 * off.
 */
#include "mission/l2.h"

#include "mission/TimedSwap.h"

namespace velkrin {

void l2::start() {
    // The delays count from this call, not from one another: the steps come at 1, 3, 9 and 14 s.
    invoke("VesselBreaks", kVesselBreaks, [this] { vesselBreaks(); });
    invoke("DustRises", kDustRises, [this] { dustRises(); });
    invoke("DoctorTurns", kDoctorTurns, [this] { doctorTurns(); });
    invoke("SceneEnds", kSceneEnds, [this] { setShown(L2, false); });
}

void l2::vesselBreaks() {
    setShown(vessel1, false);
    setShown(vessel2, true);
    setShown(smokebefore, true);
}

void l2::dustRises() {
    setShown(dustsmoke, true);
    setShown(Firstcamera, false);
    setShown(Lastcamera, true);
}

void l2::doctorTurns() {
    setShown(smokeafter, true);
    setShown(doctor, false);
    setShown(drzombee, true);
    setShown(dustsmoke, false);
}

}  // namespace velkrin
