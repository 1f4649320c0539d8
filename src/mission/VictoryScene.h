#pragma once
#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

/// What the end cut-scene shows besides the view pulling away over the cleared street: the
/// survivors coming out to the spot of the last kill, or a rescue helicopter coming down
/// over it. The level chooses; it plays when its object is switched on by the cut-scene.
class VictoryScene : public Behaviour {
public:
    enum class Kind { PullAway, Survivors, Helicopter };
    static constexpr int kSurvivors = 3;
    /// How far beyond the spot, seen from the view, the survivors come out.
    static constexpr float kSurvivorsFrom = 9;
    static constexpr float kSurvivorSpeed = 2.2f;
    static constexpr float kCheerAfter = 4;
    static constexpr float kHelicopterDescent = 4.5f;

    Kind kind = Kind::PullAway;

    void start() override;

private:
    void survivorsComeOut(const Vec3& spot, const Vec3& beyond, const Vec3& across);
    void helicopterArrives(const Vec3& spot, const Vec3& beyond);
};

}  // namespace velkrin
