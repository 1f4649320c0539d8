#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace velkrin {
class NavAgent;
class Ragdoll;
}  // namespace velkrin

namespace velkrin::content {

/// Runs the playground: knocks the ragdolls over and sends the pack across the wall,
/// back and forth every few seconds.
class PlaygroundDirector : public Behaviour {
public:
    std::vector<Ref<Ragdoll>> ragdolls;
    std::vector<Ref<NavAgent>> pack;
    Vec3 meetingPoint{0, 0, 10};
    float turnaround = 8;

    void start() override;
    void update() override;

private:
    void sendPack(const Vec3& to);
    float lastSend_ = 0;
    bool there_ = true;
};

}  // namespace velkrin::content
