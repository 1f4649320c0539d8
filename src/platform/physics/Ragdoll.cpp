/*
 * Turns a table of bone descriptions into colliders, bodies and joints on the nodes below the
 * ragdoll's object, and switches those bodies between following the nodes and being simulated.
 * humanoid() fills the table; build() reads it twice, bodies first and joints second, because a
 * joint needs its parent's body to exist. The bodies and colliders go into two lists that
 * setPhysical() and ignoreCollisionsWith() walk, so before build() neither call reaches a bone.
 * The physical state is remembered, though, and build() applies it.
 */
#include "platform/physics/Ragdoll.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace velkrin {
namespace {

using Kind = ColliderShape::Kind;

// The node sits at the joint, so the centre is moved half a length along dir and one cap ends at
// the node: a 0.32 m arm pointing down is centred at (0, -0.16, 0).
RagdollBone capsuleBone(std::string node, std::string parent, Vec3 dir, float radius, float length,
                        float share) {
    RagdollBone b;
    b.node = std::move(node);
    b.parent = std::move(parent);
    b.shape = Kind::Capsule;
    // dir must run along x or y: without an x part the capsule gets axis 1.
    b.axis = dir.x != 0 ? 0 : 1;
    b.center = dir * (length * 0.5f);
    b.radius = radius;
    b.length = length;
    b.massShare = share;
    b.jointAxis = dir;
    return b;
}

Joint::Limits cone(float swing1, float swing2, float twist) {
    Joint::Limits l;
    l.swing1 = swing1;
    l.swing2 = swing2;
    l.twist = twist;
    return l;
}

Joint::Limits hinge(float lower, float upper) {
    Joint::Limits l;
    l.lower = lower;
    l.upper = upper;
    return l;
}

// Depth first, starting with root itself; if several nodes share a name, the first one met wins.
Object* findBelow(Object& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (int i = 0; i < root.childCount(); ++i)
        if (Object* found = findBelow(*root.child(i), name)) return found;
    return nullptr;
}

}  // namespace

std::vector<RagdollBone> Ragdoll::humanoid(float height) {
    // The sizes below are for a body 1.8 m tall, so a height of 0.9 halves them all. Angles and
    // mass shares do not scale.
    float s = height / 1.8f;
    std::vector<RagdollBone> bones;

    RagdollBone pelvis;
    pelvis.node = "Pelvis";
    pelvis.shape = Kind::Box;
    pelvis.size = Vec3(0.36f, 0.2f, 0.22f) * s;
    pelvis.massShare = 0.15f;
    bones.push_back(pelvis);

    // The copy keeps the pelvis's box shape; the fields that differ are overwritten.
    RagdollBone torso = pelvis;
    torso.node = "Torso";
    torso.parent = "Pelvis";
    torso.size = Vec3(0.42f, 0.5f, 0.24f) * s;
    torso.center = Vec3(0, 0.26f, 0) * s;
    torso.massShare = 0.2f;
    torso.jointAxis = Vec3(0, 1, 0);
    torso.limits = cone(30, 30, 20);
    bones.push_back(torso);

    RagdollBone head;
    head.node = "Head";
    head.parent = "Torso";
    head.shape = Kind::Sphere;
    head.radius = 0.13f * s;
    head.center = Vec3(0, 0.13f, 0) * s;
    head.massShare = 0.08f;
    head.jointAxis = Vec3(0, 1, 0);
    head.limits = cone(40, 40, 45);
    bones.push_back(head);

    // Limbs hang down from their joints; a positive hinge angle turns a limb about +x, which
    // swings its lower end backward: knees bend that way, elbows the other. A cone's first
    // span is the swing out to the side, its second the swing forward and back: limbs swing
    // far forward and back but only a little outward, so a fallen body lies with its legs
    // together and its arms by its sides rather than spread out like a star.
    const Vec3 down(0, -1, 0);
    // Each side adds 0.285 of the mass and the trunk and head 0.43, so the shares sum to 1 and the
    // bodies together weigh the total mass.
    for (const char* side : {"_L", "_R"}) {
        auto name = [&](const char* bone) { return std::string(bone) + side; };
        RagdollBone upperArm =
            capsuleBone(name("UpperArm"), "Torso", down, 0.06f * s, 0.32f * s, 0.04f);
        upperArm.limits = cone(40, 80, 45);
        bones.push_back(upperArm);
        RagdollBone lowerArm =
            capsuleBone(name("LowerArm"), name("UpperArm"), down, 0.05f * s, 0.28f * s, 0.03f);
        lowerArm.joint = Joint::Kind::Hinge;
        lowerArm.jointAxis = Vec3(1, 0, 0);
        lowerArm.limits = hinge(-140, 0);
        bones.push_back(lowerArm);
        RagdollBone upperLeg =
            capsuleBone(name("UpperLeg"), "Pelvis", down, 0.08f * s, 0.44f * s, 0.11f);
        upperLeg.limits = cone(18, 55, 20);
        bones.push_back(upperLeg);
        RagdollBone lowerLeg =
            capsuleBone(name("LowerLeg"), name("UpperLeg"), down, 0.065f * s, 0.42f * s, 0.105f);
        lowerLeg.joint = Joint::Kind::Hinge;
        lowerLeg.jointAxis = Vec3(1, 0, 0);
        lowerLeg.limits = hinge(0, 140);
        bones.push_back(lowerLeg);
    }
    return bones;
}

Object* Ragdoll::findNode(const std::string& name) const {
    return findBelow(object(), name);
}

Collider* Ragdoll::addCollider(Object& node, const RagdollBone& bone) {
    // Returning here leaves the collider's own size and centre as they are; the bone's values are
    // not applied.
    if (auto* existing = node.getComponent<Collider>()) return existing;
    Collider* c = nullptr;
    switch (bone.shape) {
        case Kind::Box: {
            auto* box = node.addComponent<BoxCollider>();
            box->setSize(bone.size);
            c = box;
            break;
        }
        case Kind::Sphere: {
            auto* sphere = node.addComponent<SphereCollider>();
            sphere->setRadius(bone.radius);
            c = sphere;
            break;
        }
        case Kind::Capsule:
        // A mesh bone gets a capsule too, so c is set for each kind before setCenter().
        case Kind::Mesh: {
            auto* capsule = node.addComponent<CapsuleCollider>();
            capsule->setRadius(bone.radius);
            capsule->setHeight(bone.length);
            capsule->setAxis(bone.axis);
            c = capsule;
            break;
        }
    }
    c->setCenter(bone.center);
    return c;
}

void Ragdoll::build() {
    // A second run would add every joint again. If no node was found the list is still empty, and
    // a later call tries once more.
    if (built()) return;
    for (const RagdollBone& bone : bones_) {
        Object* node = findNode(bone.node);
        if (!node) {
            log::warn("ragdoll of \"", object().name(), "\": no bone node \"", bone.node, "\"");
            // A skipped bone leaves no gap, so positions in the two lists can differ from those in
            // bones_.
            continue;
        }
        colliders_.push_back(addCollider(*node, bone));
        auto* body = node->getComponent<Rigidbody>();
        if (!body) body = node->addComponent<Rigidbody>();
        // Set before the kinematic flag, so that a new body is not first reported as an ordinary
        // kinematic one.
        body->setQueryOnlyWhileKinematic(true);
        body->setKinematic(!physical_);
        // With the default 60 kg, the pelvis's share of 0.15 gives 9 kg.
        body->setMass(totalMass_ * bone.massShare);
        bodies_.push_back(body);
    }
    for (const RagdollBone& bone : bones_) {
        Object* node = findNode(bone.node);
        Object* parent = bone.parent.empty() ? nullptr : findNode(bone.parent);
        Rigidbody* parentBody = parent ? parent->getComponent<Rigidbody>() : nullptr;
        // The root bone has no parent and gets no joint; neither does a bone whose parent node is
        // missing or has no body.
        if (!node || !parentBody) continue;
        auto* joint = node->addComponent<Joint>();
        const Joint::Limits& l = bone.limits;
        if (bone.joint == Joint::Kind::Hinge)
            joint->configureHinge(*parentBody, Vec3(0), bone.jointAxis, l.lower, l.upper);
        else
            joint->configureConeTwist(*parentBody, Vec3(0), bone.jointAxis, l.swing1, l.swing2,
                                      l.twist);
    }
}

void Ragdoll::setPhysical(bool physical) {
    physical_ = physical;
    for (auto& body : bodies_) {
        if (!body) continue;
        body->setKinematic(!physical);
        if (physical) {
            // Bones start from rest, and are woken because a sleeping body would hang in place
            // until something disturbed it.
            body->setVelocity(Vec3(0));
            body->wakeUp();
        }
    }
}

void Ragdoll::hit(Rigidbody& bone, const Vec3& impulse, const Vec3& point) {
    // Must come before the impulse: a kinematic body does not respond to one, and the switch
    // zeroes the velocities. A ragdoll that is already physical keeps its motion.
    if (!physical_) setPhysical(true);
    bone.addForceAtPosition(impulse, point, ForceMode::Impulse);
}

void Ragdoll::ignoreCollisionsWith(Collider& other, bool ignore) {
    PhysicsWorld* world = engine().findService<PhysicsWorld>();
    if (!world) return;
    // Colliders destroyed since build() read as null and are passed over.
    for (auto& c : colliders_)
        if (c) world->ignoreCollision(*c, other, ignore);
}

}  // namespace velkrin
