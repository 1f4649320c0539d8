/*
 * Checks how aiming and sprinting change the camera's field of view, the weapon's position and the
 * walker. The tests set the input flags or fps->zoomed, let simulated time pass so that the eased
 * values arrive, and then compare with a small tolerance. The fixture is built anew for each test,
 * but PlayerPref is shared state, so tests that open the scope view close it again.
 */
#include <functional>

#include "movement/MovementFixture.h"

namespace velkrin {
namespace {

class AimTest : public test::MovementTest {
protected:
    // Hangs a rifle under the weapons object and makes it the current weapon, since the sights
    // take their zoom from there. A weapon number other than 0 matters: with 0 the hands count as
    // empty and aiming is refused.
    AimTest() {
        Object* gunObj = engine.createObject("Rifle", &weapons->object());
        gun = gunObj->addComponent<WeaponBehavior>();
        gun->weaponNumber = 2;
        weapons->CurrentWeaponBehaviorComponent = gun;
        cam = camera->getComponent<Camera>();
        PlayerPref::CurrentWeaponName = "M4";
    }
    WeaponBehavior* gun = nullptr;
    Camera* cam = nullptr;
};

TEST_F(AimTest, SprintingWidensTheViewAndStoppingNarrowsItAgain) {
    settle();
    EXPECT_NEAR(cam->fieldOfView, sights->defaultFov, 0.5f);
    hold("Forward");
    hold("Sprint");
    seconds(1.5);
    EXPECT_NEAR(cam->fieldOfView, sights->sprintFov, 0.5f);
    hold("Sprint", false);
    hold("Forward", false);
    seconds(1.5);
    EXPECT_NEAR(cam->fieldOfView, sights->defaultFov, 0.5f);
}

TEST_F(AimTest, AimingTakesTheGunsZoomAndTheSniperTheScopeSlider) {
    settle();
    fps->zoomed = true;
    seconds(1);
    ASSERT_TRUE(sights->aimed);
    EXPECT_NEAR(cam->fieldOfView, gun->zoomFOV, 0.5f);
    EXPECT_TRUE(walker->zoomSpeed) << "aiming slows the walk";
    // With the same gun still aimed, the name and the open scope view switch the source of the
    // zoom from gun->zoomFOV to PlayerPref::Fov.
    PlayerPref::CurrentWeaponName = "Sniper";
    PlayerPref::Fov = 25;
    PlayerPref::IsZoom = true;  // the scope view is open
    seconds(1);
    EXPECT_NEAR(cam->fieldOfView, 25, 0.5f);
    PlayerPref::IsZoom = false;
    fps->zoomed = false;
    seconds(1);
    EXPECT_NEAR(cam->fieldOfView, sights->defaultFov, 0.5f);
    EXPECT_FALSE(walker->zoomSpeed);
}

TEST_F(AimTest, NoSliderOrGunValueCollapsesEitherView) {
    Camera* weaponCam = engine.createObject("Weapon Camera", camera)->addComponent<Camera>();
    sights->weaponCamera = weaponCam;
    settle();
    struct Case {
        const char* weapon;
        int sliderFov;  // PlayerPref::Fov
        bool scopeOpen;
        float zoomFOV;
        float expected;
    };
    // The field of view stays within 4 and 170: a slider at 1 and a gun zoom of -30 both end at 4,
    // and 400 ends at 170. With the scope closed the slider is ignored, so the first case gets the
    // gun's 18.
    const Case cases[] = {
        {"Sniper", 1, false, 18, 18},  // no scope view in this scene: the gun's own zoom
        {"Sniper", 1, true, 18, 4},    // a slider never set: the strongest zoom, no further
        {"M4", 15, false, -30, 4},
        {"M4", 15, false, 400, 170},
    };
    for (const Case& c : cases) {
        PlayerPref::CurrentWeaponName = c.weapon;
        PlayerPref::Fov = c.sliderFov;
        PlayerPref::IsZoom = c.scopeOpen;
        gun->zoomFOV = c.zoomFOV;
        fps->zoomed = true;
        seconds(2);
        EXPECT_NEAR(cam->fieldOfView, c.expected, 0.5f) << c.weapon << " " << c.zoomFOV;
        EXPECT_GE(weaponCam->fieldOfView, 30) << c.weapon << " " << c.zoomFOV;
        // Lowering the gun for a second lets the view ease back, so the next case does not start
        // from this one's zoom.
        fps->zoomed = false;
        seconds(1);
    }
    PlayerPref::IsZoom = false;
}

TEST_F(AimTest, TheSightsWaitForReloadsTheDrawAndLife) {
    settle();
    // The wish to aim stays set throughout, so the sights must drop while a condition holds and
    // return by themselves within one frame of its end.
    fps->zoomed = true;
    struct Case {
        const char* name;
        std::function<void()> set, undo;
    } cases[] = {
        {"reloading", [&] { sights->reloading = true; }, [&] { sights->reloading = false; }},
        {"just drawn", [&] { gun->startTime = now(); }, [&] { gun->startTime = -10; }},
        {"empty hands", [&] { gun->weaponNumber = 0; }, [&] { gun->weaponNumber = 2; }},
        {"dying", [&] { fps->hitPoints = 1; }, [&] { fps->hitPoints = 100; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        frames(1);
        EXPECT_FALSE(sights->aimed);
        c.undo();
        frames(1);
        EXPECT_TRUE(sights->aimed);
    }
}

TEST_F(AimTest, TheWeaponMovesToTheSightsSmoothly) {
    settle();
    Transform& holder = gun->transform();
    Vec3 hip = holder.localPosition();
    fps->zoomed = true;
    // Two frames are enough to have started moving, but must cover less than half the way from the
    // hip to the sights.
    frames(2);
    Vec3 early = holder.localPosition();
    seconds(1);
    Vec3 aimed = holder.localPosition();
    EXPECT_NEAR(aimed.x, gun->weaponZoomPosition.x, 0.01f);
    float travel = glm::distance(hip, aimed);
    EXPECT_GT(glm::distance(hip, early), 0.0f);
    EXPECT_LT(glm::distance(hip, early), 0.5f * travel) << "no jump to the sights";
}

TEST_F(AimTest, AimingWithAGunThatCannotJumpZoomedRefusesTheJump) {
    settle();
    fps->zoomed = true;
    gun->canJumpZoom = false;
    tap("Jump");
    seconds(0.3);
    EXPECT_LT(feet().y, 0.05f);
    fps->zoomed = false;
    // Gives the sights time to come down, so the second tap is judged without the zoom and the
    // same gun may jump.
    seconds(0.1);
    tap("Jump");
    seconds(0.3);
    EXPECT_GT(feet().y, 0.5f);
}

}  // namespace
}  // namespace velkrin
