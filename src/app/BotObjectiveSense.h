#pragma once
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace velkrin {

class Engine;
class Object;
class Scene;

/// What the autoplay bot makes of a mission's objectives and hazards, from what a player
/// sees: the objective dots of the minimap (a bomb to defuse, computers to destroy), a
/// mine's pulsing light in plain view, and the flames or steam it stands in. It reads; it
/// never acts.
class BotObjectiveSense {
public:
    /// What the bot should do about them next.
    struct Job {
        enum class Kind {
            Shoot,   // a mine or a computer in plain view: shoot it
            LookAt,  // the bomb, near enough to defuse: stand and look at it
            WalkTo,  // an objective out of sight or out of reach: go there
            Leave,   // standing in a hazard: get out to `point`
        };
        Kind kind;
        Vec3 point;
        Object* object = nullptr;
        float distance = 0;
    };

    explicit BotObjectiveSense(Engine& engine) : engine_(engine) {}
    void forget();

    /// Getting out of a hazard the bot stands in, if it does.
    std::optional<Job> hazard(const Vec3& eye);
    /// The next objective job while no enemy is in the fight, nearest first.
    std::optional<Job> next(const Vec3& eye);

private:
    void survey();
    bool inPlainView(const Vec3& eye, const Vec3& point, const Object& target) const;

    Engine& engine_;
    const Scene* surveyed_ = nullptr;
    double surveyedAt_ = -1;
    std::vector<Ref<Object>> bombs_, computers_, mines_, hazards_;
};

}  // namespace velkrin
