/*
 * Builds the level and drives it from intro to final zombie. On a normal start, waking places the
 * level and looks up its named objects; on a replay that waits for startinfo, which also switches
 * the fly-over on. SetEnvironment then opens play by showing the menu and starting the mission
 * clock. From then on the update compares the shared kill counters in PlayerPref to decide when
 * the last zombie appears.
 */
#include "mission/LevelZombieInfo.h"

#include "mission/FlythroughCameraController.h"
#include "mission/GP_animation.h"
#include "mission/GP_manager.h"
#include "mission/PlayerAngle.h"
#include "mission/Skip.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "player/SmoothMouseLook.h"
#include "state/PlayerPref.h"

namespace velkrin {

void LevelZombieInfo::awake() {
    // A mission scene opened without the level card (a test, --scene mission) has no
    // level number yet: the mission number stands for it.
    levelno = PlayerPref::LevelNo > 0 ? PlayerPref::LevelNo : PlayerPref::MissionNo;
    if (PlayerPref::IsReplayGame) return;  // a replay places the level through startinfo
    placeLevel();
    findLevelObjects();
}

// These PlayerPref values are static and outlive a mission, so a skip or count left by the
// previous one must be cleared here.
void LevelZombieInfo::start() {
    PlayerPref::Total_Enemy_Instantitale = 0;
    is_last_zombie_instantiate = false;
    PlayerPref::isSkipCamera = false;
}

void LevelZombieInfo::placeLevel() {
    // Mission numbers count from 1 and the list from 0: with 10 templates, 1 to 10 are accepted
    // and mission 10 uses index 9. Otherwise ObLevel is left as it was.
    if (levelno < 1 || levelno > static_cast<int>(GOLevel.size())) {
        log::error("no level for mission ", levelno);
        return;
    }
    ObLevel = engine().instantiate(GOLevel[levelno - 1]);
}

void LevelZombieInfo::findLevelObjects() {
    // The named objects are sought under the level's first child, so a level without one leaves
    // the references and the player untouched.
    Object* content = ObLevel ? ObLevel->child(0) : nullptr;
    if (!content) return;
    FlyCamera = content->find("FlyingCamera");
    Otherobject = content->find("otherobject");
    End_Zombie = content->find("FinalZombie");
    playerPosition = content->find("PlayerPosition");
    Object* player = engine().find("FPS Player");
    if (player && playerPosition) {
        player->transform().setPosition(playerPosition->transform().position());
        if (auto* angle = playerPosition->getComponent<PlayerAngle>()) {
            // The player faces the level's heading; the look starts level, within its limits.
            player->transform().setEulerAngles({0, angle->PlayerLookRation.y, 0});
            if (auto* look = player->getComponentInChildren<SmoothMouseLook>(true)) {
                look->setrotation(0);
                look->minimumX = angle->minimumX;
                look->maximumX = angle->maximumX;
            }
        }
    }
}

void LevelZombieInfo::myStartlevelinfo() {
    // On a replay this is the first lookup, since awake returned before making it.
    findLevelObjects();
    if (Otherobject) Otherobject->setActive(true);
    if (FlyCamera) FlyCamera->setActive(true);
}

void LevelZombieInfo::startinfo() {
    placeLevel();
    myStartlevelinfo();
}

void LevelZombieInfo::SetEnvironment() {
    if (menu) menu->setActive(true);
    if (fire) fire->setActive(true);
    if (auto* gp = object().getComponent<GP_manager>()) gp->StartClock();
    if (auto* banners = object().getComponent<GP_animation>()) banners->TargetTaskTextHide();
}

// The fly-over and the Skip component are ended independently, so a level with only one of them
// can still be skipped. The flag is set in either case; Helpme polls it to start running.
void LevelZombieInfo::skipFlyCamera() {
    if (FlyCamera)
        if (Object* camera = FlyCamera->find("Camera"))
            if (auto* flyover = camera->getComponent<FlythroughCameraController>())
                flyover->flyoverEnd();
    if (Otherobject)
        if (auto* skip = Otherobject->getComponent<Skip>()) skip->skip();
    PlayerPref::isSkipCamera = true;
}

void LevelZombieInfo::update() {
    // With TotalEnemy at 10, 8 kills give 9 and return, while 9 kills give 10 and release the
    // zombie. The flag keeps this to one release.
    if (is_last_zombie_instantiate || PlayerPref::KillEnemy + 1 < PlayerPref::TotalEnemy) return;
    if (!End_Zombie) return;
    End_Zombie->setActive(true);
    is_last_zombie_instantiate = true;
}

}  // namespace velkrin
