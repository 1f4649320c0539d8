/*
 * Registers a small scene with a camera and two box-collider buttons on different layers, loads
 * it, and sends screen clicks through ClickBehaviour. The layer alone must decide that the sign
 * reacts and the wall does not.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "state/ClickBehaviour.h"
#include "state/WorldButton.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

class ClickBehaviourTest : public test::GameFixture {};

TEST_F(ClickBehaviourTest, ATapHitsTheWorldButtonInFrontAndMissesOtherLayers) {
    // The scene builder fills these through its by-reference captures, so they are null until
    // load() has run.
    WorldButton* onButtonLayer = nullptr;
    WorldButton* onWorldLayer = nullptr;
    ClickBehaviour* clicks = nullptr;
    engine->scenes().add("clicks", [&](SceneBuild& b) {
        Object* cam = b.engine().createObject("Main Camera");
        cam->addComponent<Camera>();
        clicks = cam->addComponent<ClickBehaviour>();
        auto place = [&](const char* name, int layer, Vec3 at) {
            Object* o = b.engine().createObject(name);
            o->setLayer(layer);
            o->transform().setPosition(at);
            o->addComponent<BoxCollider>();
            return o->addComponent<WorldButton>();
        };
        onButtonLayer = place("Sign", 12, {0, 0, 5});  // the world buttons' layer
        onWorldLayer = place("Wall", 0, {3, 0, 5});
    });
    load("clicks");
    // {640, 360} is the centre of a 1280x720 screen, in line with the sign at x 0.
    clicks->click({640, 360});
    EXPECT_TRUE(onButtonLayer->clicked);
    clicks->click({1100, 360});  // towards the wall on layer 0: not a button layer
    EXPECT_FALSE(onWorldLayer->clicked);
}

}  // namespace
}  // namespace velkrin
