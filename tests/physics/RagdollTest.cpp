#include "PhysicsFixture.h"

#include "platform/physics/Joint.h"
#include "platform/physics/Ragdoll.h"

namespace velkrin::test {
namespace {

class RagdollTest : public PhysicsTest {
protected:
    // A T-posed skeleton whose hips stand 1 m above the floor.
    Ragdoll* character() {
        Object* root = engine.createObject("Zombie");
        auto node = [&](const char* name, Object* parent, Vec3 local) {
            Object* o = engine.createObject(name, parent);
            o->transform().setLocalPosition(local);
            return o;
        };
        Object* hips = node("Hips", root, Vec3(0, 1, 0));
        Object* spine = node("Spine", hips, Vec3(0, 0.1f, 0));
        node("Head", spine, Vec3(0, 0.45f, 0));
        for (float side : {-1.0f, 1.0f}) {
            std::string prefix = side < 0 ? "Left" : "Right";
            Object* arm = node((prefix + "UpperArm").c_str(), spine, Vec3(side * 0.2f, 0.4f, 0));
            node((prefix + "LowerArm").c_str(), arm, Vec3(side * 0.3f, 0, 0));
            Object* leg = node((prefix + "UpperLeg").c_str(), hips, Vec3(side * 0.1f, -0.1f, 0));
            node((prefix + "LowerLeg").c_str(), leg, Vec3(0, -0.44f, 0));
        }
        auto* ragdoll = root->addComponent<Ragdoll>();
        ragdoll->build();
        return ragdoll;
    }
};

TEST_F(RagdollTest, BonesFollowTheAnimationUntilTheRagdollFallsAndComesToRest) {
    ground();
    Ragdoll* ragdoll = character();
    ASSERT_EQ(ragdoll->bodies().size(), 11u);
    EXPECT_EQ(ragdoll->object().getComponentsInChildren<Joint>().size(), 10u);
    Object& hips = ragdoll->bodies()[0]->object();

    run(0.5f);
    EXPECT_NEAR(hips.transform().position().y, 1, 1e-5f) << "kinematic bones hold still";
    hips.transform().translate(Vec3(0, 0, 1), true);  // the animation moves them
    run(0.1f);
    EXPECT_EQ(physics.raycast(Vec3(0, 1, -2), Vec3(0, 0, 1))->object, &hips);

    Rigidbody& spine = *ragdoll->bodies()[1];
    ragdoll->hit(spine, Vec3(0, 0, 40), spine.transform().position() + Vec3(0, 0.3f, 0));
    EXPECT_TRUE(ragdoll->isPhysical());
    run(6);
    EXPECT_LT(hips.transform().position().y, 0.4f) << "fell over";
    EXPECT_GT(hips.transform().position().z, 1.2f) << "pushed by the hit";
    for (auto& body : ragdoll->bodies()) {
        const std::string& name = body->object().name();
        EXPECT_GT(body->transform().position().y, 0) << name << " sank into the floor";
        EXPECT_LT(glm::length(body->velocity()), 0.2f) << name << " still moves";
    }
    // Joints hold the body together: the head is still near the spine.
    Object& head = ragdoll->bodies()[2]->object();
    EXPECT_LT(glm::distance(head.transform().position(), spine.transform().position()), 0.7f);
}

TEST_F(RagdollTest, BoneContactsWithThePlayerCanBeSwitchedOff) {
    Ragdoll* ragdoll = character();
    Collider* player = box(Vec3(0, 1, 0), Vec3(0.6f, 2, 0.6f), 8);
    ragdoll->ignoreCollisionsWith(*player);
    for (auto& body : ragdoll->bodies())
        EXPECT_TRUE(physics.collisionIgnored(*body->object().getComponent<Collider>(), *player));
}

}  // namespace
}  // namespace velkrin::test
