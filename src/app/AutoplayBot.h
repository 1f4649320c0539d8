#pragma once
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/BotObjectiveSense.h"
#include "app/BotSenses.h"
#include "platform/core/EngineService.h"
#include "platform/nav/NavPath.h"

namespace velkrin {

class Transform;

/// The built-in player (`--autoplay`). It sees what a player sees (BotSenses) and acts only
/// through a player's input: it taps the intro's skip button, turns toward the nearest
/// visible enemy with the look axes, aims for the head up close and the chest further off,
/// aims down the sights or through the scope beyond a few metres, fires, reloads (backing
/// away from an enemy that comes near meanwhile), backs away from an enemy at arm's length,
/// and walks the streets toward enemies it cannot see and to ammunition when it runs dry.
/// Between fights it sees to the mission's objectives (BotObjectiveSense): it shoots mines
/// from a safe distance and computers to destroy, defuses a bomb by looking at it from close
/// by, and steps out of fire and steam.
class AutoplayBot : public EngineService {
public:
    explicit AutoplayBot(Engine& engine)
        : EngineService(engine), senses_(engine), objectives_(engine) {}
    void onEvents() override;
    void onSceneUnloading(Scene& scene) override;

private:
    void play(Transform& eye);
    void fight(Transform& eye, const Sighting& target);
    /// Shoots a mine or a computer, looks at a bomb to defuse it, or walks to an objective.
    void pursue(Transform& eye, const BotObjectiveSense::Job& job);
    /// Walks the navigation path toward `goal`; true while it is under way.
    void walkToward(Transform& eye, const Vec3& goal);
    /// Turns the view toward `point`; returns the angle still off, in degrees.
    float turnToward(Transform& eye, const Vec3& point);
    void reload(Transform& eye, const Sighting* threat);
    void outOfRounds(Transform& eye, const Sighting* target);
    /// Works the ammunition window while it is open; true then.
    bool shop();
    /// Walks toward a far enemy it has long shot at in vain; true while it does.
    bool closeIn(Transform& eye, const Sighting& target, const std::vector<Sighting>& enemies);
    /// What it is about, for the debug line; "nothing to do" ones are also logged at once.
    void doing(std::string_view what);
    bool collect(Transform& eye, const char* kind);
    /// Walks to where enemies still lie in wait (a trigger, a trapped item); false when none.
    bool explore(Transform& eye);
    /// Walks up to `at`, stops a step short and looks at it (which takes a pickup there).
    void approach(Transform& eye, const Vec3& at);
    void zoom(Transform& eye, bool wanted);
    void report(Transform& eye, int rounds, int spare, const std::vector<Sighting>& enemies,
                const Sighting* target);
    void noteReach(const Object& target);
    const Sighting* reachable(const Vec3& eye, const std::vector<Sighting>& enemies);
    void press(const char* button, bool held);
    void releaseMovement();
    /// Taps a button, at most every few frames; true when it did.
    bool tap(Object& button);
    bool stuck(const Vec3& position);

    BotSenses senses_;
    BotObjectiveSense objectives_;
    bool firing_ = false;
    int sinceTap_ = 0;
    float sincePath_ = 1000;
    NavPath path_;
    Vec3 pathGoal_{0};
    Vec3 lastPosition_{0};
    float stillFor_ = 0;
    float sidestepFor_ = 0;
    float sinceZoomTap_ = 0;
    float lastOff_ = 0;
    /// What it has learnt of one view's look: degrees turned against axis units asked,
    /// decaying.
    struct LookCalibration {
        float turned = 0, asked = 0;
        void learn(float degrees, float units);
        float degreesPerUnit(float firstGuess) const;
    };
    // The open view and the narrowed one (the scope turns many times slower) are learnt
    // apart, so leaving the scope does not swing the view round with the scope's figure.
    LookCalibration openLook_, narrowedLook_;
    bool lookNarrowed_ = false;
    float sinceViewChange_ = 0;
    float lastYaw_ = 0, lastAskX_ = 0;
    const Object* fetching_ = nullptr;  // the pickup it is walking to, and since when
    double fetchingSince_ = 0;
    // Enemies beyond the view's turning limits and pickups it could not get, and until when
    // it leaves them be.
    std::unordered_map<const Object*, double> outOfReachUntil_;
    const Object* aimingAt_ = nullptr;
    float blockedFor_ = 0;
    std::string_view doing_;  // always a literal
    // Out of rounds: the guns drawn since it last saw rounds, and until when it takes them
    // all for empty.
    int gunsTried_ = 0;
    double lastGunSwitch_ = -1000, everyGunEmptyUntil_ = 0;
    bool boughtInWindow_ = false;
    // The enemy it is fighting, since when, and whether it walks toward it.
    const Object* engaged_ = nullptr;
    double engagedSince_ = 0;
    bool closing_ = false;
    float engagedAt_ = 0;  // metres off when the fight began
};

}  // namespace velkrin
