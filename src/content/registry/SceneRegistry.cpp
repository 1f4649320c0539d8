/*
 * Fills the engine's scene table with name and builder pairs, then registers the templates that
 * levels place by name, the levels, the button click sound and the quest data. Builders are passed
 * as functions and not called here. Errors are not caught, so one thrown by any step leaves the
 * earlier registrations in place and skips the rest.
 */
#include "content/registry/SceneRegistry.h"

#include "content/data/QuestData.h"
#include "content/levels/Levels.h"
#include "content/prefabs/ActorPrefabs.h"
#include "content/prefabs/EnemyPrefabs.h"
#include "content/prefabs/ThreatPrefabs.h"
#include "content/prefabs/objectives/ObjectivePrefabs.h"
#include "content/prefabs/pickups/PickupPrefabs.h"
#include "content/rewards/DailyRewardView.h"
#include "content/scenes/GarageScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/MissionScene.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/SplashScene.h"
#include "content/sound/SoundLibrary.h"
#include "content/testbeds/HordeScene.h"
#include "content/testbeds/MovementCourseScene.h"
#include "content/testbeds/PlaygroundScene.h"
#include "content/testbeds/SandboxScene.h"
#include "content/testbeds/ShootingRangeScene.h"
#include "content/testbeds/UiGallery.h"
#include "content/testbeds/WeaponRangeScene.h"
#include "platform/core/Engine.h"
#include "state/ButtonClickSound.h"

namespace velkrin::content {

void registerScenes(Engine& engine) {
    engine.scenes().add(kSplashScene, buildSplashScene);
    engine.scenes().add(kMissionScene, buildMissionScene);
    engine.scenes().add(kMenuScene, buildMenuScene);
    engine.scenes().add(kGarageScene, buildGarageScene);
    engine.scenes().add(kSandboxScene, buildSandboxScene);
    engine.scenes().add(kUiGalleryScene, buildUiGalleryScene);
    engine.scenes().add(kPlaygroundScene, buildPlaygroundScene);
    engine.scenes().add(kShootingRangeScene, buildShootingRangeScene);
    engine.scenes().add(kWeaponRangeScene, buildWeaponRangeScene);
    engine.scenes().add(kMovementCourseScene, buildMovementCourseScene);
    engine.scenes().add(kHordeScene, buildHordeScene);
    engine.scenes().add(kDailyRewardScene, buildDailyRewardScene);
    // Pickup and objective registration leave an existing template alone, so on a shared name the
    // earlier call wins: if the enemies had already registered "Crate", the objectives' own
    // "Crate" would be skipped.
    registerEnemyPrefabs(engine);
    registerThreatPrefabs(engine);
    registerPickupPrefabs(engine);
    registerObjectivePrefabs(engine);
    registerActorPrefabs(engine);
    // A malformed level file throws here, after the scenes and prefabs are in but before the click
    // sound is installed.
    registerLevels(engine);
    ButtonClickSound::install(engine, SoundLibrary::shared().get("ui.click"));
    questTable();  // read now, so that a malformed quests.json stops the game at start
}

}  // namespace velkrin::content
