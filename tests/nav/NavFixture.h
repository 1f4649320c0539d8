/*
 * Gives navigation tests an engine, a navigation service and a triangle level. Geometry has to be
 * added before bake(), which hands the whole level to the service; floor() and wall() append to
 * it, so a later bake sees the earlier pieces too.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/TriangleMesh.h"

namespace velkrin::test {

/// An engine with the navigation service and a flat square floor of `size` metres,
/// optionally with walls, given as plain triangles.
class NavTest : public ::testing::Test {
protected:
    Engine engine;
    // Initialised from engine, so it has to stay declared after it.
    NavigationService& nav = engine.addService<NavigationService>();
    TriangleMesh level;

    void floor(float size) {
        level.addBox(glm::translate(Mat4(1), Vec3(0, -0.5f, 0)), Vec3(size / 2, 0.5f, size / 2));
    }
    void wall(const Vec3& center, const Vec3& halfExtents) {
        level.addBox(glm::translate(Mat4(1), center), halfExtents);
    }
    void bake() { ASSERT_TRUE(nav.bake(level)); }

    NavAgent* agent(const Vec3& at, float speed = 4) {
        Object* o = engine.createObject("zombie");
        // Placed before the component is added, so the agent starts out at this point.
        o->transform().setPosition(at);
        auto* a = o->addComponent<NavAgent>();
        a->setSpeed(speed);
        return a;
    }
    void run(float seconds, float frame = 1 / 60.0f) {
        // Steps whole frames until the time is used up, so any positive duration gives at least
        // one step.
        for (float t = 0; t < seconds; t += frame) engine.step(frame);
    }
    static float flatDistance(const Vec3& a, const Vec3& b) {
        return glm::length(Vec2(a.x - b.x, a.z - b.z));
    }
};

}  // namespace velkrin::test
