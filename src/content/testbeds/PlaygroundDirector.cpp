/*
 * Strikes each usable ragdoll once at the start, then keeps a group of agents walking between a
 * point and its mirror image across z 0, with one timestamp deciding when to turn.
 */
#include "content/testbeds/PlaygroundDirector.h"

#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"

namespace velkrin::content {

void PlaygroundDirector::start() {
    for (auto& ragdoll : ragdolls) {
        if (!ragdoll || ragdoll->bodies().size() < 2 || !ragdoll->bodies()[1]) continue;
        Rigidbody& torso = *ragdoll->bodies()[1];
        // The blow lands 0.4 above the torso's position, so it tips the body backwards as well as
        // pushing it.
        ragdoll->hit(torso, ragdoll->transform().forward() * -30.0f,
                     torso.transform().position() + Vec3(0, 0.4f, 0));
    }
    sendPack(meetingPoint);
}

void PlaygroundDirector::update() {
    float now = static_cast<float>(engine().time().time);
    if (now - lastSend_ < turnaround) return;
    // start() has already sent the pack to meetingPoint, so the first flip picks the mirrored
    // point: (0, 0, 10) becomes (0, 0, -10).
    there_ = !there_;
    sendPack(there_ ? meetingPoint : Vec3(meetingPoint.x, 0, -meetingPoint.z));
}

void PlaygroundDirector::sendPack(const Vec3& to) {
    lastSend_ = static_cast<float>(engine().time().time);
    float offset = 0;
    // A missing agent still uses up its 0.8 slot, so the others keep their places in the row.
    for (auto& agent : pack) {
        if (agent) agent->setDestination(to + Vec3(offset, 0, 0));
        offset += 0.8f;
    }
}

}  // namespace velkrin::content
