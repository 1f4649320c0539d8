/*
 * Checks where the minimap puts world points and which markers it draws. Each test gets a bare
 * engine with a player as the centre of a map of range 10. Placement is tested by calling project
 * directly, visibility by counting the quads that one build of the 2D list puts out.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/minimap/Minimap.h"
#include "platform/minimap/MinimapMarker.h"

namespace velkrin {
namespace {

class MinimapTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::BuildScope scope(engine);
        player = engine.createObject("Player");
        map = engine.createObject("Map")->addComponent<Minimap>();
        map->center = player;
        map->range = 10;
    }
    MinimapMarker* marker(const Vec3& at) {
        Object* o = engine.createObject("Enemy");
        o->transform().setPosition(at);
        return o->addComponent<MinimapMarker>();
    }
    // Six indices make one quad, so the index count divided by six is the number of quads.
    int drawnQuads() {
        DrawList2D list;
        map->build2D(list, 1280, 720);
        return int(list.indices.size() / 6);
    }
    Engine engine;
    Object* player = nullptr;
    Minimap* map = nullptr;
};

TEST_F(MinimapTest, MarkersTurnWithThePlayerAndLeaveTheMapOutOfRange) {
    Vec2 at;
    ASSERT_TRUE(map->project({0, 0, 5}, at));
    EXPECT_NEAR(at.x, 0, 1e-5f);
    // Five units over a range of 10 give 0.5, negative because up on the map is minus y.
    EXPECT_NEAR(at.y, -0.5f, 1e-5f) << "ahead is up";
    player->transform().setEulerAngles({0, 90, 0});  // facing +x
    ASSERT_TRUE(map->project({5, 0, 0}, at));
    EXPECT_NEAR(at.y, -0.5f, 1e-5f);
    ASSERT_TRUE(map->project({0, 0, 5}, at));
    EXPECT_NEAR(at.x, -0.5f, 1e-5f) << "what was ahead is now on the left";
    EXPECT_FALSE(map->project({0, 0, 25}, at));
}

TEST_F(MinimapTest, HiddenAndDestroyedMarkersAreNotDrawn) {
    int empty = drawnQuads();  // frame, background and the player
    MinimapMarker* a = marker({2, 0, 2});
    MinimapMarker* b = marker({-2, 0, 3});
    marker({0, 0, 50});  // too far
    EXPECT_EQ(drawnQuads(), empty + 2);
    a->hide();
    EXPECT_EQ(drawnQuads(), empty + 1);
    // Three markers were made: the hidden one is not counted, the one out of range still is.
    EXPECT_EQ(map->markerCount(), 2u);
    b->destroyImmediate();
    engine.step(0.016);
    EXPECT_EQ(drawnQuads(), empty);
}

}  // namespace
}  // namespace velkrin
