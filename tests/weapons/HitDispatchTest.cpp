#include <string>
#include <vector>

#include "WeaponFixture.h"
#include "platform/physics/Rigidbody.h"

namespace velkrin::test {
namespace {

// Stand-ins for the game's damageable components, each logging the call it received.
struct Calls {
    std::vector<std::string> log;
};
// The owner must set calls before a hit arrives, because note writes through it without a check.
// The log belongs to the test and has to outlive the component.
struct StandIn : Behaviour {
    Calls* calls = nullptr;
    bool aiEnabled = true;
    void note(const std::string& what, float damage) {
        // The damage is cut to a whole number, so 25.0f logs as 25 and not with the decimals
        // to_string gives a float.
        calls->log.push_back(what + ":" + std::to_string(static_cast<int>(damage)));
    }
};
// Empty but distinct types, since both addComponent and the dispatch pick a component by its type.
struct CharacterDamage : StandIn {};
struct LocationDamage : StandIn {};
struct AI_For_Zombie : StandIn {};
struct HeadShoot : StandIn {};
struct BreakableObject : StandIn {};
struct ExplosiveObject : StandIn {};

/// The dispatch as the game lays it out: enemies on 13 (full enemies only while their AI
/// runs), breakables and explosives on 0 (the first found) and breakables on 1.
std::shared_ptr<WeaponHitTargets> gameLikeTargets() {
    auto t = std::make_shared<WeaponHitTargets>();
    // Makes the handler for one kind. Returning false declines the hit, as for a character whose
    // AI is off, where the table expects neither a call nor a marker.
    auto noted = [](const char* what, bool needsAi) {
        return [what, needsAi](StandIn& s, const WeaponHit& hit) {
            if (needsAi && !s.aiEnabled) return false;
            s.note(what, hit.damage);
            return true;
        };
    };
    t->addTest(
        13, {WeaponHitTargets::component<CharacterDamage>("character", noted("character", true))});
    t->addTest(13,
               {WeaponHitTargets::component<LocationDamage>("location", noted("location", true))});
    t->addTest(13, {WeaponHitTargets::component<AI_For_Zombie>("zombie", noted("zombie", false))});
    // The extra false goes with the one row that logs a call but expects no marker.
    t->addTest(13, {WeaponHitTargets::component<HeadShoot>("head", noted("head", false), false)});
    // Entries given in one addTest are alternatives and the first one found takes the hit: a box
    // with both components logs just "breakable:25".
    t->addTest(
        0, {WeaponHitTargets::component<BreakableObject>("breakable", noted("breakable", false)),
            WeaponHitTargets::component<ExplosiveObject>("explosive", noted("explosive", false))});
    t->addTest(
        1, {WeaponHitTargets::component<BreakableObject>("breakable", noted("breakable", false))});
    return t;
}

class HitDispatchTest : public WeaponTest {};

TEST_F(HitDispatchTest, EachLayerSendsTheHitToItsKindsOfTarget) {
    struct Case {
        int layer;
        std::vector<std::string> kinds;  // components on the target
        bool aiEnabled;
        std::vector<std::string> calls;
        bool marker;
    };
    // No test is registered for layer 5, so its components hear nothing. A bare box on layer 0
    // gives an empty log too.
    const std::vector<Case> cases = {
        {13, {"character"}, true, {"character:25"}, true},
        {13, {"character"}, false, {}, false},  // a corpse
        {13, {"location"}, true, {"location:25"}, true},
        {13, {"zombie"}, true, {"zombie:25"}, true},
        {13, {"head"}, true, {"head:25"}, false},
        {0, {"breakable", "explosive"}, true, {"breakable:25"}, true},
        {0, {"explosive"}, true, {"explosive:25"}, true},
        {1, {"breakable"}, true, {"breakable:25"}, true},
        {5, {"breakable", "zombie"}, true, {}, false},
        {0, {}, true, {}, false},
    };
    weapon->hitTargets = gameLikeTargets();
    weapon->damage = 25;
    frames(1);
    for (const Case& c : cases) {
        Calls calls;
        Object* o = box({0, 1.6f, 5}, Vec3(1), c.layer);
        for (const std::string& k : c.kinds) {
            // Pointers to different component types have no common type in a conditional, so the
            // cast in the last branch makes the chain a StandIn*.
            StandIn* s =
                k == "character"   ? static_cast<StandIn*>(o->addComponent<CharacterDamage>())
                : k == "location"  ? o->addComponent<LocationDamage>()
                : k == "zombie"    ? o->addComponent<AI_For_Zombie>()
                : k == "head"      ? o->addComponent<HeadShoot>()
                : k == "breakable" ? o->addComponent<BreakableObject>()
                                   : static_cast<StandIn*>(o->addComponent<ExplosiveObject>());
            s->calls = &calls;
            s->aiEnabled = c.aiEnabled;
        }
        frames(1);
        // Starts below zero, so a positive hitTime afterwards must come from this hit.
        player->hitTime = -10;
        auto hit = physics->raycast(Vec3(0, 1.6f, 0), math::kForward, 10);
        ASSERT_TRUE(hit);
        weapon->HitObject(*hit, math::kForward, false);
        EXPECT_EQ(calls.log, c.calls) << "layer " << c.layer;
        EXPECT_EQ(player->hitTime > 0, c.marker) << "layer " << c.layer;
        // Removes the box before the next one takes its place, and before the log its components
        // point to goes out of scope.
        engine.destroyImmediate(o);
    }
}

TEST_F(HitDispatchTest, AHitPushesABodyThatFallsButNotAFixedOne) {
    frames(1);
    // The two passes differ in gravity alone, which here tells a body that can fall from a fixed
    // one. After one step, more than 0.5 along z, the direction of the shot, counts as pushed.
    for (bool gravity : {true, false}) {
        Object* o = box({0, 1.6f, 5}, Vec3(1));
        auto* body = o->addComponent<Rigidbody>();
        body->setUseGravity(gravity);
        frames(1);
        auto hit = physics->raycast(Vec3(0, 1.6f, 0), math::kForward, 10);
        ASSERT_TRUE(hit);
        weapon->HitObject(*hit, math::kForward, false);
        frames(1);
        EXPECT_EQ(body->velocity().z > 0.5f, gravity);
        engine.destroyImmediate(o);
    }
}

}  // namespace
}  // namespace velkrin::test
