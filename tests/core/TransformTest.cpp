/*
 * Pins down the axis and angle conventions of transforms and how poses pass from parent to child.
 * Every test builds bare objects in an engine and reads the results straight back without stepping
 * a frame.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace velkrin {
namespace {

void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, EulerConventionPitchesDownAndTurnsRight) {
    Engine engine;
    Object* o = engine.createObject("Cam");
    o->transform().setEulerAngles({30, 0, 0});
    EXPECT_LT(o->transform().forward().y, 0);  // positive X looks down
    o->transform().setEulerAngles({0, 90, 0});
    expectNear(o->transform().forward(), {1, 0, 0});  // positive Y turns right
    expectNear(o->transform().right(), {0, 0, -1});
    // The same degrees must come back, not an equivalent set: 350 may not return as -10.
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(80, 200, 5), Vec3(350, 10, 270)}) {
        o->transform().setEulerAngles(e);
        expectNear(o->transform().eulerAngles(), e);
    }
}

TEST(TransformTest, ChildrenFollowTheirParentAndKeepTheWorldPoseWhenReparented) {
    Engine engine;
    Object* parent = engine.createObject("Parent");
    Object* child = engine.createObject("Child", parent);
    child->transform().setLocalPosition({0, 0, 2});
    parent->transform().setPosition({1, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    // The parent at x = 1 faces +x after the turn, so the child's local offset of 2 ahead lands at
    // x = 3.
    expectNear(child->transform().position(), {3, 0, 0});
    child->setParent(nullptr);
    expectNear(child->transform().position(), {3, 0, 0});
    child->transform().lookAt({3, 0, 10});
    expectNear(child->transform().forward(), {0, 0, 1});
    // The point lies 5 along world +z, while the parent's right is -z; hence local x is -5.
    expectNear(parent->transform().inverseTransformPoint({1, 0, 5}), {-5, 0, 0});
}

}  // namespace
}  // namespace velkrin
