/*
 * Checks a pool that makes its copies up front and hands them out in a fixed rotation. The fixture
 * registers a small template, describes it in the registry and lets one frame pass, after which
 * the copies exist and are inactive. The tests then spawn and return copies by registry index, and
 * look at the turn order, the scene's object count and the collisions ignored with the player.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/VornObjectPool.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

class ObjectPoolTest : public test::GameFixture {
protected:
    void SetUp() override {
        // The template has to be known before the pool's first frame, when it makes its copies by
        // this name.
        engine->templates().add("Shell", [](Engine& e) {
            Object* shell = e.createObject("Shell");
            shell->addComponent<BoxCollider>();
            return shell;
        });
        load("mission");
        Object* player = engine->find("FPS Player");
        capsule = player->getComponent<CapsuleCollider>();  // the walker's capsule
        if (!capsule) capsule = player->addComponent<CapsuleCollider>();
        Object* holder = engine->createObject("ObjectPool");
        pool = holder->addComponent<VornObjectPool>();
        // Entry 0 is left without a template, so that spawning from an empty entry can be tested
        // too.
        pool->objRegistry.resize(2);
        pool->objRegistry[1].templateName = "Shell";
        pool->objRegistry[1].poolSize = 3;
        pool->objRegistry[1].ignorePlayerCollision = true;
        frames(1);
    }
    size_t sceneObjects() const { return engine->scenes().active()->objects().size(); }
    VornObjectPool* pool = nullptr;
    CapsuleCollider* capsule = nullptr;
};

TEST_F(ObjectPoolTest, HandsCopiesOutInTurnAndNeverGrows) {
    auto& copies = pool->objRegistry[1].pooledObjs;
    ASSERT_EQ(copies.size(), 3u);
    for (auto& c : copies) EXPECT_FALSE(c->activeSelf());
    size_t before = sceneObjects();
    std::vector<Object*> handed;
    // Four requests meet three copies: the fourth wraps round to the first copy and moves it from
    // x = 0 to x = 3.
    for (int i = 0; i < 4; ++i)
        handed.push_back(pool->SpawnPooledObj(1, {float(i), 0, 0}, Quat(1, 0, 0, 0)));
    EXPECT_EQ(handed[3], handed[0]) << "the oldest copy is taken over";
    EXPECT_NE(handed[1], handed[0]);
    EXPECT_EQ(handed[0]->transform().position().x, 3);
    EXPECT_TRUE(handed[0]->activeSelf());

    pool->RecyclePooledObj(1, handed[1]);
    EXPECT_FALSE(handed[1]->activeSelf());
    EXPECT_EQ(handed[1]->parent(), &pool->object());
    // After four spawns the turn is at the second copy, which is also the one just returned.
    EXPECT_EQ(pool->SpawnPooledObj(1, Vec3(0), Quat(1, 0, 0, 0)), handed[1])
        << "returning a copy leaves the turn order alone";
    frames(1);
    EXPECT_EQ(sceneObjects(), before);
    EXPECT_EQ(pool->SpawnPooledObj(0, Vec3(0), Quat(1, 0, 0, 0)), nullptr) << "an empty entry";
}

TEST_F(ObjectPoolTest, CopiesMarkedSoNeverTouchThePlayer) {
    auto* world = engine->service<PhysicsWorld>();
    // No copy has been handed out yet, so the pairs must already be ignored when the pool is set
    // up.
    for (auto& copy : pool->objRegistry[1].pooledObjs)
        EXPECT_TRUE(world->collisionIgnored(*copy->getComponent<BoxCollider>(), *capsule));
}

}  // namespace
}  // namespace velkrin
