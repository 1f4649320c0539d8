/*
 * Gives physics tests an engine with a physics world added as a service, builders that place boxes
 * and balls in it, and a loop that steps time. A test sets up objects, advances them with run() or
 * engine.step(), then reads the world through `physics` or the counters of a ContactLog put on an
 * object.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace velkrin::test {

/// Counts the physics callbacks its object receives.
struct ContactLog : Behaviour {
    int enters = 0, stays = 0, exits = 0, collisions = 0, touching = 0, separations = 0;
    Collision lastCollision;
    void onTriggerEnter(Collider&) override { ++enters; }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider&) override { ++exits; }
    void onCollisionEnter(const Collision& c) override {
        ++collisions;
        lastCollision = c;
    }
    void onCollisionStay(const Collision&) override { ++touching; }
    void onCollisionExit(const Collision&) override { ++separations; }
};

/// An engine with only the physics world, and quick builders for boxes and balls.
class PhysicsTest : public ::testing::Test {
protected:
    Engine engine;
    // The initializer uses `engine`, so this member must stay declared after it.
    PhysicsWorld& physics = engine.addService<PhysicsWorld>();

    BoxCollider* box(const Vec3& position, const Vec3& size, int layer = 0) {
        Object* o = engine.createObject("box");
        o->setLayer(layer);
        o->transform().setPosition(position);
        auto* c = o->addComponent<BoxCollider>();
        c->setSize(size);
        return c;
    }
    Rigidbody* ball(const Vec3& position, float radius = 0.5f, int layer = 0) {
        Object* o = engine.createObject("ball");
        o->setLayer(layer);
        o->transform().setPosition(position);
        o->addComponent<SphereCollider>()->setRadius(radius);
        return o->addComponent<Rigidbody>();
    }
    // One metre thick and centred at -0.5, so the top face lies at y = 0.
    BoxCollider* ground() { return box(Vec3(0, -0.5f, 0), Vec3(40, 1, 40)); }
    void run(float seconds, float frame = 0.02f) {
        // The 1e-4 margin keeps small rounding in the summed t from adding a frame: run(0.1f)
        // takes five steps of 0.02.
        for (float t = 0; t < seconds - 1e-4f; t += frame) engine.step(frame);
    }
};

}  // namespace velkrin::test
