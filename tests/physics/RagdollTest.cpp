/*
 * Checks a ragdoll in its two states: kinematic bones that follow their objects and can be hit by
 * queries, and physical bones that fall while joints hold them together. character() builds a
 * named skeleton and the ragdoll on it, and the tests pick bones from bodies() by index or by
 * name. The two joint tests free one bone or limb, hold the rest still, give the lower end an
 * impulse and keep the furthest swing over the next steps.
 */
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"

#include "platform/physics/Joint.h"
#include "platform/physics/Ragdoll.h"

namespace velkrin::test {
namespace {

class RagdollTest : public PhysicsTest {
protected:
    // The humanoid rig's skeleton, standing on the floor with its pelvis 0.95 m up.
    Ragdoll* character() {
        Object* root = engine.createObject("Zombie");
        auto node = [&](const std::string& name, Object* parent, Vec3 local) {
            Object* o = engine.createObject(name, parent);
            o->transform().setLocalPosition(local);
            return o;
        };
        // Offsets are local to the parent, so heights add up: the torso is at 0.95 + 0.08 = 1.03
        // and the head at 1.03 + 0.56 = 1.59.
        Object* pelvis = node("Pelvis", root, Vec3(0, 0.95f, 0));
        Object* torso = node("Torso", pelvis, Vec3(0, 0.08f, 0));
        node("Head", torso, Vec3(0, 0.56f, 0));
        // Left is -x and right is +x; the tests below count on this when they push a limb outward.
        for (float side : {-1.0f, 1.0f}) {
            std::string suffix = side < 0 ? "_L" : "_R";
            Object* arm = node("UpperArm" + suffix, torso, Vec3(side * 0.27f, 0.46f, 0));
            node("Hand" + suffix, node("LowerArm" + suffix, arm, Vec3(0, -0.3f, 0)),
                 Vec3(0, -0.27f, 0));
            Object* leg = node("UpperLeg" + suffix, pelvis, Vec3(side * 0.11f, -0.06f, 0));
            node("LowerLeg" + suffix, leg, Vec3(0, -0.42f, 0));
        }
        auto* ragdoll = root->addComponent<Ragdoll>();
        // Comes after the nodes, because the bodies end up on these objects and are looked up by
        // their names.
        ragdoll->build();
        return ragdoll;
    }
};

TEST_F(RagdollTest, BonesFollowTheAnimationUntilTheRagdollFallsAndComesToRest) {
    ground();
    Ragdoll* ragdoll = character();
    // Pelvis, torso and head, plus an upper and a lower part for four limbs, make 3 + 8. Joined as
    // a tree, eleven bodies need ten joints.
    ASSERT_EQ(ragdoll->bodies().size(), 11u);
    EXPECT_EQ(ragdoll->object().getComponentsInChildren<Joint>().size(), 10u);
    // The tests rely on the order of bodies(): 0 is the pelvis, 1 the torso, 2 the head.
    Object& pelvis = ragdoll->bodies()[0]->object();

    run(0.5f);
    EXPECT_NEAR(pelvis.transform().position().y, 0.95f, 1e-5f) << "kinematic bones hold still";
    pelvis.transform().translate(Vec3(0, 0, 1), true);  // the animation moves them
    run(0.1f);
    EXPECT_EQ(physics.raycast(Vec3(0, 1, -2), Vec3(0, 0, 1))->object, &pelvis);

    Rigidbody& torso = *ragdoll->bodies()[1];
    // Struck 0.3 m above the torso's origin, so the hit tips the body over as well as pushing it
    // along +z.
    ragdoll->hit(torso, Vec3(0, 0, 40), torso.transform().position() + Vec3(0, 0.3f, 0));
    EXPECT_TRUE(ragdoll->isPhysical());
    run(6);
    EXPECT_LT(pelvis.transform().position().y, 0.4f) << "fell over";
    // The pelvis was moved to z = 1 above, so this asks for at least 0.2 m of travel from the hit.
    EXPECT_GT(pelvis.transform().position().z, 1.2f) << "pushed by the hit";
    for (auto& body : ragdoll->bodies()) {
        const std::string& name = body->object().name();
        EXPECT_GT(body->transform().position().y, 0) << name << " sank into the floor";
        EXPECT_LT(glm::length(body->velocity()), 0.2f) << name << " still moves";
    }
    // Joints hold the body together: the head is still near the torso.
    Object& head = ragdoll->bodies()[2]->object();
    // The two origins are 0.56 m apart in the standing skeleton, which leaves 0.14 m for the
    // joints to give.
    EXPECT_LT(glm::distance(head.transform().position(), torso.transform().position()), 0.7f);
}

// An animated crowd must cost the world's pair search nothing: its bones are there to be
// hit, not to push (the falling ragdoll's contacts are checked above).
TEST_F(RagdollTest, AnimatedBonesAnswerCastsButTouchNothingUntilTheRagdollFalls) {
    ground();
    Ragdoll* ragdoll = character();
    engine.step(0.02f);
    Object& torso = ragdoll->bodies()[1]->object();
    // 0.2 m above the torso's origin, at a height of 1.23 m.
    const Vec3 chest = torso.transform().transformPoint(Vec3(0, 0.2f, 0));
    auto hit = physics.raycast(chest + Vec3(0, 0, -3), math::kForward, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &torso) << "a ray finds the animated torso";
    auto all = physics.raycastAll(chest + Vec3(0, 0, -3), math::kForward, 5);
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](auto& h) { return h.object == &torso; }));
    EXPECT_TRUE(physics.sphereCast(chest + Vec3(0, 0, -3), 0.1f, math::kForward, 5));
    EXPECT_FALSE(physics.overlapSphere(chest, 0.05f).empty());

    Rigidbody* thrown = ball(chest + Vec3(0, 0, -1), 0.1f);
    // In 0.6 s gravity would pull the ball down by well over a metre, and it would miss the chest
    // instead of meeting it.
    thrown->setUseGravity(false);
    thrown->setVelocity(Vec3(0, 0, 4));
    run(0.6f);
    // At 4 m/s the ball covers about 2.4 m in 0.6 s. Starting 1 m before the chest, it ends about
    // 1.4 m behind it unless something stops it.
    EXPECT_GT(thrown->transform().position().z, chest.z + 0.8f)
        << "a thrown thing passes through an animated body";

}

TEST_F(RagdollTest, KneesBendBackwardAndElbowsForwardOnly) {
    struct Case {
        const char* bone;
        float natural;  // the side (along z) the lower end swings to when the joint bends
    };
    // A bent knee takes the shin's end back (-z), and a bent elbow takes the forearm's end forward
    // (+z).
    for (Case c : {Case{"LowerLeg_L", -1}, Case{"LowerArm_R", 1}})
        for (float push : {-1.0f, 1.0f}) {
            Ragdoll* ragdoll = character();
            Rigidbody* body = nullptr;
            for (auto& b : ragdoll->bodies())
                if (b->object().name() == c.bone) body = b.get();
            ASSERT_TRUE(body) << c.bone;
            // The parent bone stays kinematic, so what limits the swing is the joint under test
            // and not a body that gives way.
            body->setKinematic(false);  // the rest of the body holds still
            body->setUseGravity(false);
            engine.step(0.02f);
            // A point 0.4 m below the bone's origin stands for its lower end. The skeleton is
            // built at z = 0, so the end's world z is directly how far it has swung.
            auto end = [&] { return body->transform().transformPoint(Vec3(0, -0.4f, 0)); };
            auto endZ = [&] { return end().z; };
            // Applied at the end and not at the origin, so that the bone turns about its joint.
            body->addForceAtPosition(Vec3(0, 0, push * 0.6f), end(), ForceMode::Impulse);
            float reach = 0, wrongWay = 0;
            for (int i = 0; i < 25; ++i) {
                engine.step(0.02f);
                // Multiplying by the natural side makes a right bend positive: a shin end at z =
                // -0.2 gives a reach of 0.2. Both maxima start at zero, so a bone that bounces
                // back off its limit keeps its largest value.
                reach = std::max(reach, c.natural * endZ());
                wrongWay = std::max(wrongWay, -c.natural * endZ());
            }
            // On a 0.4 m lever, 0.06 m is a bend of about 9 degrees, the slack allowed to the
            // joint's stop.
            EXPECT_LT(wrongWay, 0.06f) << c.bone << " pushed " << push << " bent the wrong way";
            // A push the wrong way need not bend the joint at all, so the reach of about 22
            // degrees (0.15 of 0.4) is asked for just in the natural direction.
            if (push == c.natural) {
                EXPECT_GT(reach, 0.15f) << c.bone << " does not bend";
            }
            // The next character is built in the same place and would otherwise overlap this one.
            engine.destroyImmediate(&ragdoll->object());
        }
}

// A fallen body must not lie spread out like a star: hips and shoulders swing far forward
// and back, but little out to the side.
TEST_F(RagdollTest, LegsAndArmsSwingForwardFarButOutToTheSideLittle) {
    struct Case {
        const char* bone;
        float outward;      // the side (along x) that is away from the body
        float mostOutward;  // degrees from hanging straight down
        // Degrees from hanging straight down that a forward push must exceed.
        float leastForward;
    };
    const Case cases[] = {
        {"UpperLeg_L", -1, 24, 25}, {"UpperLeg_R", 1, 24, 25}, {"UpperArm_R", 1, 45, 25}};
    for (const Case& c : cases) {
        // Indexed by `forward`; a limb that swings just the opposite way leaves its entry at 0.
        float swung[2] = {0, 0};  // out to the side, forward
        for (int forward = 0; forward < 2; ++forward) {
            Ragdoll* ragdoll = character();
            Rigidbody* body = nullptr;
            // Skips the five letters of "Upper": "UpperLeg_L" leaves "Leg_L", which gives
            // "LowerLeg_L".
            const std::string lower = std::string("Lower") + (c.bone + 5);  // the limb below
            for (auto& b : ragdoll->bodies()) {
                const std::string& name = b->object().name();
                if (name == c.bone) body = b.get();
                if (name != c.bone && name != lower) continue;
                // Both parts of the limb are freed, since a kinematic lower part would pin the
                // upper one in place.
                b->setKinematic(false);  // the rest of the body holds still
                b->setUseGravity(false);
            }
            ASSERT_TRUE(body) << c.bone;
            engine.step(0.02f);
            // Taken before the push as the pivot; the parent is kinematic, so the joint hardly
            // moves from here.
            const Vec3 joint = body->transform().position();
            auto end = [&] { return body->transform().transformPoint(Vec3(0, -0.4f, 0)); };
            Vec3 push = forward ? Vec3(0, 0, 8) : Vec3(c.outward * 8, 0, 0);
            body->addForceAtPosition(push, end(), ForceMode::Impulse);
            for (int i = 0; i < 40; ++i) {
                engine.step(0.02f);
                Vec3 limb = end() - joint;
                float across = forward ? limb.z : c.outward * limb.x;
                // Zero is straight down and 90 is level: 0.2 across with 0.35 down gives about 30
                // degrees.
                swung[forward] =
                    std::max(swung[forward], math::degrees(std::atan2(across, -limb.y)));
            }
            engine.destroyImmediate(&ragdoll->object());
        }
        EXPECT_LT(swung[0], c.mostOutward) << c.bone << " swings out to the side";
        EXPECT_GT(swung[1], c.leastForward) << c.bone << " does not swing forward";
    }
}

TEST_F(RagdollTest, BoneContactsWithThePlayerCanBeSwitchedOff) {
    Ragdoll* ragdoll = character();
    // Encloses the character's trunk. No step is needed, because the test asks which pairs are
    // ignored and not whether contacts happen.
    Collider* player = box(Vec3(0, 1, 0), Vec3(0.6f, 2, 0.6f), 8);
    ragdoll->ignoreCollisionsWith(*player);
    for (auto& body : ragdoll->bodies())
        EXPECT_TRUE(physics.collisionIgnored(*body->object().getComponent<Collider>(), *player));
}

}  // namespace
}  // namespace velkrin::test
