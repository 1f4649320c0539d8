#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"

namespace velkrin {

class Rigidbody;

/// One bone of a ragdoll: a named node below the ragdoll's object, its shape (in the node's
/// local space), its share of the total mass and the joint to its parent bone.
struct RagdollBone {
    std::string node;
    std::string parent;  // empty for the root bone
    ColliderShape::Kind shape = ColliderShape::Kind::Capsule;
    Vec3 center{0};
    Vec3 size{0.2f};  // box
    float radius = 0.1f;
    float length = 0.4f;  // capsule, with caps
    int axis = 1;         // capsule
    float massShare = 0.1f;
    Joint::Kind joint = Joint::Kind::ConeTwist;
    Vec3 jointAxis{0, 1, 0};  // twist axis, or hinge axis
    Joint::Limits limits;
};

/// Bones as rigid bodies joined by cone-twist and hinge joints. While the animation drives
/// the character the bones are kinematic and follow their nodes, answering casts only (a
/// crowd of animated bodies then costs the world's pair search nothing);
/// `setPhysical(true)` hands them to the physics world, which then moves the nodes.
class Ragdoll : public Component {
public:
    /// The bones of the game's humanoid rig — nodes at the joints, unrotated at rest, limbs
    /// hanging down, facing +z — for a body `height` metres tall: Pelvis, Torso, Head, and
    /// UpperArm, LowerArm, UpperLeg, LowerLeg with the suffixes _L (at -x) and _R.
    static std::vector<RagdollBone> humanoid(float height = 1.8f);

    void setBones(std::vector<RagdollBone> bones) { bones_ = std::move(bones); }
    float totalMass() const { return totalMass_; }
    void setTotalMass(float mass) { totalMass_ = mass; }

    /// Adds the colliders, kinematic bodies and joints to the bone nodes (a node that has a
    /// collider already keeps it). Missing nodes are reported and skipped.
    void build();
    bool built() const { return !bodies_.empty(); }

    bool isPhysical() const { return physical_; }
    void setPhysical(bool physical);
    /// Makes the ragdoll physical (if it is not yet) and gives the hit bone an impulse.
    void hit(Rigidbody& bone, const Vec3& impulse, const Vec3& point);

    /// The bone bodies, in bone order; destroyed ones read as null.
    const std::vector<Ref<Rigidbody>>& bodies() const { return bodies_; }
    /// Switches contacts between every bone and `other` (the player's capsule, say).
    void ignoreCollisionsWith(Collider& other, bool ignore = true);

private:
    Object* findNode(const std::string& name) const;
    Collider* addCollider(Object& node, const RagdollBone& bone);

    std::vector<RagdollBone> bones_ = humanoid();
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Ref<Collider>> colliders_;
    float totalMass_ = 60;
    bool physical_ = false;
};

}  // namespace velkrin
