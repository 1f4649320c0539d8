/*
 * Loads the weapon range scene and checks what the player sees of each gun: a clear aim point, the
 * frame of the sights, muzzle light and smoke, and the scene's own automatic shooting. The view
 * tests cast rays from the camera through the boxes of the gun's parts, using crosses. Tests that
 * work the gun by hand first disable the shooter, which would otherwise handle the same input,
 * then draw a gun and let time pass before pressing anything. The last test leaves the shooter on
 * and only watches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/testbeds/RangeShooter.h"
#include "content/testbeds/WeaponRangeScene.h"
#include "platform/input/InputService.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "player/Ironsights.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "support/GameFixture.h"

namespace velkrin::test {
namespace {

class RangeSceneTest : public GameFixture {
protected:
    // A fatal assertion here makes googletest skip the test body, so the tests can use shooter
    // without checking it. The player is checked before its components are asked for.
    void SetUp() override {
        load(content::kWeaponRangeScene);
        Object* player = engine->find("FPS Player");
        ASSERT_NE(player, nullptr);
        shooter = player->getComponent<content::RangeShooter>();
        sights = player->getComponent<Ironsights>();
        ASSERT_NE(shooter, nullptr);
    }
    // Looked up on each call, because the weapon in hand changes as guns are drawn; keep the
    // returned pointer to follow one gun.
    WeaponBehavior* inHand() const {
        return shooter->rig.inventory->CurrentWeaponBehaviorComponent.get();
    }
    content::RangeShooter* shooter = nullptr;
    Ironsights* sights = nullptr;
};

/// Whether the ray from `origin` along `direction` passes through the renderer's mesh box.
bool crosses(const MeshRenderer& part, const Vec3& origin, const Vec3& direction) {
    const Transform& t = part.transform();
    // The ray is moved into the mesh's own space, where the box lies along the axes however the
    // part is turned or scaled. Subtracting two transformed points gives the direction without the
    // translation.
    Vec3 o = t.inverseTransformPoint(origin);
    Vec3 d = t.inverseTransformPoint(origin + direction) - o;
    const Bounds& box = part.mesh()->bounds();
    float near = 0, far = 1e6f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them, and dividing by its near-zero
        // component would be meaningless. It misses if it starts outside the pair; otherwise this
        // axis sets no limit.
        if (std::abs(d[axis]) < 1e-9f) {
            if (o[axis] < box.min[axis] || o[axis] > box.max[axis]) return false;
            continue;
        }
        float a = (box.min[axis] - o[axis]) / d[axis], b = (box.max[axis] - o[axis]) / d[axis];
        // Each axis narrows the stretch of the ray that lies inside the box. Starting near at 0
        // drops what is behind the eye: a box from 2 to 3 ahead leaves near 2 and far 3, a hit,
        // while one from -3 to -2 leaves near 0 and far -2, a miss.
        near = std::max(near, std::min(a, b));
        far = std::min(far, std::max(a, b));
    }
    return near <= far;
}

TEST_F(RangeSceneTest, DownTheSightsOfEveryGunTheAimPointStaysClear) {
    shooter->setEnabled(false);  // it lets go of the trigger
    InputState& input = engine->service<InputService>()->state();
    const auto& guns = shooter->rig.weapons;
    for (int n = 1; n + 1 < static_cast<int>(guns.size()); ++n) {  // not the hands or grenade
        SCOPED_TRACE(guns[n]->object().name());
        content::drawWeapon(shooter->rig, n);
        run(1);
        input.setButton("Zoom", true);
        run(1.5);
        ASSERT_TRUE(sights->aimed);
        const Transform& eye = shooter->rig.camera->transform();
        std::vector<std::string> covering;
        for (MeshRenderer* part : guns[n]->object().getComponentsInChildren<MeshRenderer>()) {
            // Only parts that are drawn and opaque can hide the target; a blended part lets the
            // view through.
            if (!part->enabled() || part->material().blend != BlendMode::Opaque) continue;
            if (crosses(*part, eye.position(), eye.forward()))
                covering.push_back(part->object().name());
        }
        // The message is built only when the check fails, and then the list has at least one name,
        // so front() is never called on an empty list.
        EXPECT_TRUE(covering.empty()) << "covers the aim point: " << covering.front();
        // Zoom is let go and given a second to end, so the next gun is drawn from the hip and has
        // to reach its aim by itself.
        input.setButton("Zoom", false);
        run(1);
    }
}

// Down the M4's sights the aim point sits inside the rear ring, which closes round it on
// every side, and the view under it is the range, not the gun.
TEST_F(RangeSceneTest, TheM4sIronSightsFrameTheAimPointAndLeaveTheViewBelowIt) {
    shooter->setEnabled(false);
    content::drawWeapon(shooter->rig, 5);  // the M4
    run(1);
    engine->service<InputService>()->state().setButton("Zoom", true);
    run(1.5);
    ASSERT_TRUE(sights->aimed);
    std::vector<MeshRenderer*> parts;
    for (MeshRenderer* part : inHand()->object().getComponentsInChildren<MeshRenderer>())
        if (part->enabled() && part->material().blend == BlendMode::Opaque) parts.push_back(part);
    const Transform& eye = shooter->rig.camera->transform();
    // Whether the gun hides the view `right` and `up` degrees off the aim point.
    auto hidden = [&](float right, float up) {
        // Pitch is negated because a negative turn about x looks up. The offset is applied to
        // straight ahead first and the camera's rotation after it, so the angles are relative to
        // the aim point and not to the world.
        Vec3 d = math::fromEuler({-up, right, 0}) * Vec3(0, 0, 1);
        Vec3 direction = eye.rotation() * d;
        return std::any_of(parts.begin(), parts.end(),
                           [&](MeshRenderer* p) { return crosses(*p, eye.position(), direction); });
    };
    // Together the two loops put the ring's inner edge between 1 and 1.7 degrees: open at 1 above
    // and to the sides, solid at 1.7 in all four directions.
    for (auto [right, up] : {std::pair{0.0f, 1.0f}, {1.0f, 0.0f}, {-1.0f, 0.0f}})
        EXPECT_FALSE(hidden(right, up)) << "the ring's opening at " << right << ", " << up;
    for (auto [right, up] : {std::pair{0.0f, 1.7f}, {0.0f, -1.7f}, {1.7f, 0.0f}, {-1.7f, 0.0f}})
        EXPECT_TRUE(hidden(right, up)) << "the ring round the aim point at " << right << ", " << up;
    // The share of the view the gun hides from `top` to `bottom` degrees below the aim point
    // and `half` degrees either side of it.
    auto share = [&](float top, float bottom, float half) {
        int covered = 0, samples = 0;
        // Steps of 0.5 are exact in floating point, so both ends are sampled. From 1.5 to 5
        // degrees down and 4 to either side that is 8 rows of 17, or 136 rays, and a share under
        // 0.35 allows 47 of them to be hidden.
        for (float up = -top; up >= -bottom; up -= 0.5f)
            for (float right = -half; right <= half; right += 0.5f, ++samples) covered += hidden(right, up);
        return float(covered) / float(samples);
    };
    EXPECT_LT(share(1.5f, 5, 4), 0.35f) << "a block of gun right under the aim point";
    EXPECT_LT(share(1.5f, 12, 5.5f), 0.5f) << "the gun fills the view under the aim point";
}

TEST_F(RangeSceneTest, AStringOfShotsLightsAheadAndLeavesSmoke) {
    shooter->setEnabled(false);
    InputState& input = engine->service<InputService>()->state();
    content::drawWeapon(shooter->rig, 5);  // the M4, automatic
    run(1);
    WeaponBehavior* gun = inHand();
    ASSERT_NE(gun->muzzleLightObj, nullptr);
    ASSERT_NE(gun->muzzleSmokeParticles, nullptr);
    ASSERT_NE(gun->barrelSmokeParticles, nullptr);
    EXPECT_TRUE(sights->sightsUpSnd && sights->sightsDownSnd) << "aiming is heard";
    std::vector<Object*> arms;
    for (const char* part : {"HandRight", "ArmRight", "HandLeft", "ArmLeft"})
        arms.push_back(gun->object().find(std::string("Model/") + part));
    input.setButton("Fire", true);
    float onArms = 0;  // the flash's light on the hands and arms, as the lighting weighs it
    int puffs = 0, hotBarrel = 0;
    // Light and smoke come and go within the string, so every frame is sampled and the peak kept;
    // a single look at the end could miss the flash.
    for (int f = 0; f < 90; ++f) {
        frames(1);
        const Light& light = *gun->muzzleLightObj;
        if (light.enabled())
            for (Object* arm : arms) {
                float d = glm::distance(light.transform().position(), arm->transform().position());
                float falloff = std::max(0.0f, 1 - d / light.range);
                // The falloff is squared: an arm at half the light's range gets a quarter of its
                // intensity, and one beyond the range gets none.
                onArms = std::max(onArms, light.intensity * falloff * falloff);
            }
        puffs = std::max(puffs, gun->muzzleSmokeParticles->particleCount());
        hotBarrel = std::max(hotBarrel, gun->barrelSmokeParticles->particleCount());
    }
    input.setButton("Fire", false);
    EXPECT_GT(onArms, 0) << "the flash lights up";
    EXPECT_LT(onArms, 1.5f) << "it warms the arms, it does not wash them out";
    EXPECT_GT(puffs, 0) << "smoke at the muzzle";
    EXPECT_GT(hotBarrel, 0) << "smoke off the hot barrel";
}

TEST_F(RangeSceneTest, HeadlessItFiresEveryGunFromTheHipAndDownTheSights) {
    ASSERT_TRUE(shooter->autoFire);
    struct Case {
        const char* gun;
        int shotsAtLeast;  // in one turn: a burst gun held down would fire one burst only
    };
    const Case cases[] = {{"M4", 10}, {"Shotgun", 3}, {"FNP", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gun);
        bool drawn = false;
        // The wait for the shooter to draw this gun is capped at 2400 frames, so a gun that never
        // comes up fails the assertion below instead of hanging the test.
        for (int f = 0; f < 60 * 40 && !drawn; ++f) {
            frames(1);
            drawn = inHand() && inHand()->object().name() == c.gun;
        }
        ASSERT_TRUE(drawn);
        WeaponBehavior* gun = inHand();
        int shots = 0, left = gun->bulletsLeft;
        bool aimed = false;
        // The turn lasts until the shooter changes guns, so this loop depends on the shooter to
        // end it.
        while (inHand() == gun) {
            frames(1);
            // Only falls are added up: 30 to 28 counts two shots, while a reload from 0 to 30
            // counts none and just moves the mark for the next frame.
            if (gun->bulletsLeft < left) shots += left - gun->bulletsLeft;
            left = gun->bulletsLeft;
            aimed = aimed || sights->aimed;
        }
        EXPECT_GE(shots, c.shotsAtLeast);
        EXPECT_TRUE(aimed) << "part of the turn down the sights";
    }
}

}  // namespace
}  // namespace velkrin::test
