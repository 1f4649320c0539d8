/*
 * Checks particle simulation and material properties by calling the engine directly, with no
 * window opened. The particle tests share a fixture that loads an empty scene, adds one emitter
 * and advances time in fixed steps, so counts and positions can be worked out by hand. The
 * material test checks named colours first, then what happens when two renderers start from one
 * material.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace velkrin {
namespace {

/// A renderer without a GL context still simulates particles, frame by frame.
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = &engine.addService<Renderer>();
        engine.scenes().add("test", [](SceneBuild&) {});
        engine.scenes().load("test");
        Object* o = engine.createObject("Emitter");
        o->transform().setEulerAngles({-90, 0, 0});  // forward points up
        ps = o->addComponent<ParticleSystem>();
    }
    void run(float seconds) {
        // Steps of 10 ms; adding 0.5 before the cast rounds to the nearest step, so 0.6 s gives 60
        // steps even if the float product lands just under 60.
        for (int i = 0; i < int(seconds * 100 + 0.5f); ++i) engine.step(0.01);
    }

    Engine engine;
    Renderer* renderer = nullptr;
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, BurstsAndRatesEmitAndParticlesDieAtTheEndOfTheirLife) {
    // Clears what the emitter may have produced since it was added, so the counts below start from
    // zero.
    ps->stop(true);
    ps->emissionRate = 0;
    ps->burstCount = 12;
    ps->lifetime = {0.5f, 0.5f};
    ps->looping = false;
    ps->duration = 5;
    ps->play();
    // The burst is there as soon as `play` returns, before any step has run.
    EXPECT_EQ(ps->particleCount(), 12);
    // 0.6 s outlasts the fixed 0.5 s lifetime, and with a rate of 0 nothing replaces the dead.
    run(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->burstCount = 0;
    ps->emissionRate = 20;
    ps->lifetime = {10, 10};
    ps->play();
    run(1.0f);
    // 20 per second for 1 s, with lifetimes of 10 s so none die; the margin of 1 allows for
    // rounding at the step boundaries.
    EXPECT_NEAR(ps->particleCount(), 20, 1);
}

TEST_F(ParticleSystemTest, SpeedAlongForwardAndGravityMoveTheParticles) {
    ps->stop(true);
    // A cone of zero width leaves no sideways spread, so the motion stays on the y axis and x can
    // be checked against 0.
    ps->coneAngle = 0;
    ps->speed = {2, 2};
    ps->lifetime = {5, 5};
    ps->gravity = 1;
    ps->emit(1);
    run(0.5f);
    // Up at 2 m/s, pulled down at 9.81 m/s²: y = 2t - g t² / 2 at t = 0.5 s.
    EXPECT_NEAR(ps->particles()[0].position.y, 1.0f - 9.81f * 0.125f, 0.05f);
    EXPECT_NEAR(ps->particles()[0].position.x, 0.0f, 1e-3f);
}

TEST_F(ParticleSystemTest, TheQualityLevelsBudgetCapsTheParticles) {
    ps->stop(true);
    ps->maxParticles = 100;
    ps->lifetime = {10, 10};
    ps->emissionRate = 1000;
    renderer->setQualityLevel(0);  // a quarter of each system's maximum
    ps->play();
    run(0.5f);
    // 1000 per second for 0.5 s would emit 500, but the cap is 100 / 4 = 25, and 10 s lifetimes
    // keep it full.
    EXPECT_EQ(ps->particleCount(), 25);
}

TEST(MaterialTest, ColourPropertiesByShaderNameAndOwnCopiesPerRenderer) {
    auto shared = std::make_shared<Material>("flash");
    shared->setColor("_TintColor", {1, 0.5f, 0, 0.8f});
    shared->setColor("_Color", {0.2f, 0.3f, 0.4f, 1});
    shared->setColor("_Nothing", Color::black());
    EXPECT_EQ(shared->getColor("_TintColor"), Color(1, 0.5f, 0, 0.8f));
    EXPECT_EQ(shared->color, Color(0.2f, 0.3f, 0.4f, 1));
    // Setting an unknown name is ignored: reading it back gives white, not the black just passed.
    EXPECT_EQ(shared->getColor("_Nothing"), Color::white());
    EXPECT_FALSE(shared->hasProperty("_Nothing"));

    Engine engine;
    engine.scenes().add("test", [](SceneBuild&) {});
    engine.scenes().load("test");
    auto* a = engine.createObject("A")->addComponent<MeshRenderer>(nullptr, shared);
    auto* b = engine.createObject("B")->addComponent<MeshRenderer>(nullptr, shared);
    // `material()` gives this renderer its own copy, so the red reaches neither `shared` nor B.
    // The copy keeps earlier properties such as `_TintColor`, and from then on A's
    // `sharedMaterial()` returns the copy.
    a->material().setColor("_Color", Color::red());
    EXPECT_EQ(a->material().color, Color::red());
    EXPECT_EQ(b->sharedMaterial()->color, Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_NE(a->sharedMaterial()->id(), shared->id());
    EXPECT_EQ(a->sharedMaterial()->getColor("_TintColor"), Color(1, 0.5f, 0, 0.8f));
}

}  // namespace
}  // namespace velkrin
