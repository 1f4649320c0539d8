#include <string>

#include "content/art/Humanoid.h"
#include "enemies/AI_For_Zombie.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "player/FPSPlayer.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"
#include "state/PlayerPref.h"
#include "support/GameFixture.h"

namespace velkrin {
namespace {

/// What the player sees of their own guns and of a zombie up close, in the mission scene.
class ViewInMeleeTest : public test::GameFixture {
protected:
    static constexpr int kScreenW = 1280, kScreenH = 720;  // the HUD's reference canvas

    void SetUp() override {
        PlayerPref::IsComeFromMenu = false;
        PlayerPref::TotalEnemy = 50;
        load("mission");
        skipIntro();
        run(2.5);
        inventory = engine->findObjectOfType<PlayerWeapons>();
        ASSERT_NE(inventory, nullptr);
        camera = engine->find("Main Camera")->getComponent<Camera>();
        ASSERT_NE(camera, nullptr);
    }
    Vec3 eye() const { return camera->transform().position(); }
    /// The corners of every part of the drawn gun's model, as the view shows them (in
    /// front of the eye only).
    std::vector<Vec3> gunOnScreen(const WeaponBehavior& gun) const {
        std::vector<Vec3> points;
        for (MeshRenderer* r : gun.object().getComponentsInChildren<MeshRenderer>()) {
            const Bounds& b = r->mesh()->bounds();
            for (int i = 0; i < 8; ++i) {
                Vec3 local{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                           i & 4 ? b.max.z : b.min.z};
                Vec3 s = camera->worldToScreenPoint(r->transform().transformPoint(local), kScreenW,
                                                    kScreenH);
                if (s.z > camera->nearClip) points.push_back(s);
            }
        }
        return points;
    }

    PlayerWeapons* inventory = nullptr;
    Camera* camera = nullptr;
};

// The HUD's right column (gun icon, rounds, grenade box) takes the lower right of the
// screen from x 940 px down from the middle: no gun held at the hip may be drawn under it.
TEST_F(ViewInMeleeTest, EveryGunAtTheHipStaysClearOfTheHudsRightColumn) {
    const float kColumnLeft = 940, kColumnTop = 360;
    int checked = 0;
    for (size_t i = 0; i < inventory->weaponOrder.size(); ++i) {
        auto* gun = inventory->weaponOrder[i]->getComponent<WeaponBehavior>();
        if (!gun || gun->unarmed || !gun->cycleSelect) continue;
        gun->haveWeapon = true;
        inventory->SelectWeapon(int(i));
        run(2);  // drawn and settled at the hip
        if (!gun->object().activeInHierarchy()) continue;
        ++checked;
        for (const Vec3& p : gunOnScreen(*gun)) {
            if (p.y > kColumnTop && p.y < kScreenH) {
                EXPECT_LT(p.x, kColumnLeft) << gun->object().name() << " at " << p.y;
            }
        }
    }
    EXPECT_GE(checked, 5);
}

TEST_F(ViewInMeleeTest, AZombieThatReachesThePlayerStrikesWithItsHeadOutOfTheCamera) {
    Object* player = engine->find("FPS Player");
    auto* fps = player->getComponent<FPSPlayer>();
    for (const char* kind : {"Zombie_Runner", "Enemy_Rotter"}) {
        float health = fps->hitPoints;
        Vec3 ahead = player->transform().position() + Vec3(0, 0, 5);
        Object* zombie = engine->instantiate(kind, ahead, math::fromEuler({0, 180, 0}));
        ASSERT_NE(zombie, nullptr) << kind;
        Object* head = nullptr;
        for (Object* o : {zombie, zombie->find("Model")})
            if (o && !head)
                head = o->find(std::string(art::bones::kPelvis) + "/" + art::bones::kTorso + "/" +
                               art::bones::kHead);
        ASSERT_NE(head, nullptr) << kind;
        float nearest = 100;
        for (int f = 0; f < 60 * 6; ++f) {
            frames(1);
            nearest = std::min(nearest, glm::distance(head->transform().position(), eye()));
        }
        EXPECT_GT(nearest, 0.45f) << kind << "'s head filled the view";
        EXPECT_LT(fps->hitPoints, health) << kind << " still strikes";
        engine->destroyImmediate(zombie);
        fps->hitPoints = 100;
    }
}

}  // namespace
}  // namespace velkrin
