/*
 * Checks the gun catalogue and what is built from it: the order and distinctness of the guns, the
 * errors for bad data, the weapon templates, and the routing of hits to zombies and corpses. The
 * catalogue tests read the data alone, while the template tests register templates in a fresh
 * engine and instantiate each weapon to compare it with its entry. Sets do much of the work, since
 * a failed insert shows that two guns share something they should not.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include "content/data/GunCatalog.h"
#include "content/prefabs/weapons/GameHitTargets.h"
#include "content/prefabs/weapons/WeaponClips.h"
#include "content/prefabs/weapons/WeaponPrefabs.h"
#include "enemies/AI.h"
#include "enemies/AI_For_Zombie.h"
#include "enemies/CharacterDamage.h"
#include "enemies/HeadShoot.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/data/DataFile.h"
#include "platform/render/MeshRenderer.h"
#include "player/WeaponBehavior.h"
#include "player/WeaponHitTargets.h"
#include "support/TempDir.h"

namespace velkrin::test {
namespace {

using content::GunCatalog;
using content::gunCatalog;

TEST(RosterTest, TheShopSellsTheSevenGunsAfterHandsAndTheBackupWeapon) {
    const GunCatalog& guns = gunCatalog();
    ASSERT_EQ(guns.shopGunCount(), 7);
    EXPECT_EQ(guns.weapons[0].kind, "hands");
    EXPECT_FALSE(guns.weapons[1].shop) << "the backup weapon is not sold";
    std::set<std::string> names;
    // shopGun counts the guns on sale from 0, not the places in weapons, where the hands and the
    // backup weapon come first. With seven guns on sale, matching this set of seven names also
    // rules out duplicates.
    for (int n = 0; n < 7; ++n) names.insert(guns.shopGun(n).name);
    EXPECT_EQ(names,
              (std::set<std::string>{"Sniper", "M4", "AK47", "Shotgun", "M1911", "MP5", "FNP"}));
    EXPECT_EQ(guns.shopGun(0).name, "Sniper");
    EXPECT_TRUE(guns.shopGun(0).shop->ownedAtStart);
    EXPECT_TRUE(guns.shopGun(1).pistolStyle());
    EXPECT_TRUE(guns.shopGun(1).shop->ownedAtStart);
    EXPECT_EQ(guns.weapons[guns.grenadeWeapon()].kind, "grenade");
    for (const auto& gun : guns.weapons)
        if (gun.kind == "shotgun") {
            EXPECT_EQ(gun.shellsPerReload, 1);
            EXPECT_EQ(gun.pellets, 8);
        }
}

TEST(RosterTest, NoTwoGunsHandleOrSoundAlike) {
    // Guns may share a fire rate, a damage or a magazine size, but not all three. The backup
    // weapon takes part here, while the sound check below covers only the guns on sale.
    std::set<std::tuple<float, int, int>> handling;
    std::set<std::string> shots;  // a shop gun's report is its own, not another's pitched
    for (const auto& gun : gunCatalog().weapons) {
        if (gun.kind == "hands" || gun.kind == "grenade") continue;
        EXPECT_TRUE(handling.insert({gun.fireRate, gun.damage, gun.magazine}).second) << gun.name;
        if (gun.shop) {
            EXPECT_TRUE(shots.insert(gun.sound).second) << gun.name;
        }
    }
}

/// What a view model is made of: its parts by name and size, whatever their colours.
std::multiset<std::tuple<std::string, float, float, float>> shape(Object& weapon) {
    // A multiset keeps repeated parts, so two models that differ only in how often a part occurs
    // still compare as different.
    std::multiset<std::tuple<std::string, float, float, float>> parts;
    for (MeshRenderer* part : weapon.getComponentsInChildren<MeshRenderer>(true)) {
        Vec3 size = part->transform().localScale(), at = part->transform().localPosition();
        // Size and local position are added on each axis, so shifting a part changes its entry
        // just as resizing it does. A part of size 0.1 at 0.2 is entered as 0.3.
        parts.insert({part->object().name(), size.x + at.x, size.y + at.y, size.z + at.z});
    }
    return parts;
}

TEST(RosterTest, EachGunHasItsOwnModelAndAReloadSoundAsLongAsItsReload) {
    Engine engine;
    const GunCatalog& guns = gunCatalog();
    // The templates have to be registered with this engine before the loop instantiates weapons
    // from them.
    content::registerWeaponTemplates(engine, guns);
    std::set<std::multiset<std::tuple<std::string, float, float, float>>> models;
    std::set<const AudioClip*> reloads;
    for (const auto& spec : guns.weapons) {
        if (spec.kind == "hands" || spec.kind == "grenade") continue;
        SCOPED_TRACE(spec.name);
        Object* o = engine.instantiate(content::gunTemplate(spec));
        auto* w = o->getComponent<WeaponBehavior>();
        EXPECT_TRUE(models.insert(shape(*o->find("Model"))).second) << "a model of its own";
        ASSERT_TRUE(w->reloadSnd);
        // Clips are compared by address, so two guns that point at the same clip object fail even
        // if their reload times match.
        EXPECT_TRUE(reloads.insert(w->reloadSnd.get()).second) << "a reload sound of its own";
        EXPECT_NEAR(w->reloadSnd->length(), spec.reloadTime, 0.02f)
            << "its steps land where the reload does them";
    }
}

TEST(RosterTest, AMalformedCatalogueNamesItsField) {
    struct Case {
        const char* json;
        const char* field;
    };
    const std::string hands = R"({"name": "Hands", "kind": "hands"})";
    const std::string gun =
        R"("kind": "rifle", "sound": "shot.rifle", "fireRate": 0.1, "damage": 10, "range": 100,
           "magazine": 30, "reserve": 90)";
    const std::string sniper = R"({"name": "Sniper", )" + gun +
                               R"(, "shop": {"price": 0, "currency": "cash", "range": 1,
                               "damage": 1, "accuracy": 1, "upgRange": 1, "upgDamage": 1,
                               "upgAccuracy": 1}})";
    std::string grenade = R"({"name": "Grenade", )" + gun + "}";
    // This changes the first "rifle", which is the kind; the later one inside the sound's name
    // stays as it is.
    grenade.replace(grenade.find("rifle"), 5, "grenade");
    const std::string backup = R"({"name": "Backup", )" + gun + "}";
    TempDir dir;
    // The first three cases fail on a missing list, an unknown kind and a missing sound. The null
    // case has complete entries in the wrong order: the grenade stands at index 2, before the
    // sniper, and the error must name that place.
    for (Case c : {Case{"{}", "weapons"},
                   Case{R"({"weapons": [{"name": "X", "kind": "laser"}]})", "weapons[0].kind"},
                   Case{R"({"weapons": [{"name": "X", "kind": "rifle"}]})", "weapons[0].sound"},
                   Case{nullptr, "weapons[2].name"}}) {
        SCOPED_TRACE(c.field);
        std::string text = c.json ? c.json
                                  : R"({"weapons": [)" + hands + "," + backup + "," + grenade +
                                        "," + sniper + "]}";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the loader opens the file. Each case overwrites the one before.
        std::ofstream(dir / "guns.json") << text;
        try {
            content::loadGunCatalog(dir / "guns.json");
            // Reached only when the loader accepts the bad text; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << "accepted " << text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    // The same entries with the sniper before the grenade, plus the shop prices, must load. This
    // shows that the null case failed over its order and not over a broken entry.
    std::ofstream(dir / "guns.json")
        << R"({"shopPrices": {"upgradePrice": [1, 2, 3, 4, 0], "itemUpgradePrice": [1, 2, 3, 4, 0],
               "grenadePrice": 5, "armorPrice": 6},
               "weapons": [)" + hands + "," + backup + "," + sniper + "," + grenade + "]}";
    EXPECT_EQ(content::loadGunCatalog(dir / "guns.json").shopGunCount(), 1);
}

TEST(RosterTest, EveryWeaponTemplateBuildsItsModelClipsAndValues) {
    Engine engine;
    const GunCatalog& guns = gunCatalog();
    content::registerWeaponTemplates(engine, guns);
    for (size_t n = 0; n < guns.weapons.size(); ++n) {
        const auto& spec = guns.weapons[n];
        SCOPED_TRACE(spec.name);
        Object* o = engine.instantiate(content::gunTemplate(spec));
        ASSERT_NE(o, nullptr);
        auto* w = o->getComponent<WeaponBehavior>();
        ASSERT_NE(w, nullptr);
        // A weapon's number is its index in the catalogue, so reordering the entries renumbers the
        // weapons.
        EXPECT_EQ(w->weaponNumber, static_cast<int>(n));
        // Bare hands need only the unarmed flag; the model, clip and sound checks below do not
        // apply to them.
        if (spec.kind == "hands") {
            EXPECT_TRUE(w->unarmed);
            continue;
        }
        EXPECT_EQ(w->projectileCount, spec.pellets);
        EXPECT_FLOAT_EQ(w->zoomFOV, spec.zoomFOV) << "the sights' zoom of the catalogue";
        EXPECT_EQ(w->isShellByShell(), spec.shellsPerReload > 0);
        EXPECT_EQ(w->IsGarnade, spec.kind == "grenade");
        EXPECT_GT(o->getComponentsInChildren<MeshRenderer>().size(), 3u) << "a model of parts";
        auto* clips = o->getComponent<ClipPlayer>();
        ASSERT_NE(clips, nullptr);
        for (const char* clip : {"Fire", "Ready", "Reload", "Neutral", "Pull"})
            EXPECT_TRUE(clips->hasClip(clip)) << clip;
        // The grenade is the exception in both directions: the guns must have a muzzle flash and a
        // fire sound, and the grenade must have neither.
        EXPECT_EQ(static_cast<bool>(w->muzzleFlash), spec.kind != "grenade");
        EXPECT_EQ(static_cast<bool>(w->fireSnd), spec.kind != "grenade");
    }
    std::set<std::string> camera;
    for (auto& clip : content::makeCameraClips()) camera.insert(clip->name());
    // Comparing whole sets catches an extra clip as well as a missing one.
    EXPECT_EQ(camera,
              (std::set<std::string>{"CameraReloadMP5", "CameraReloadAK47", "CameraReloadPistol",
                                     "CameraReloadSingle", "CameraSwitch"}));
}

TEST(RosterTest, TheGameSendsZombieHitsToBodyAndHeadAndSparesCorpses) {
    Engine engine;
    auto targets = content::makeGameHitTargets();
    Object* zombie = engine.createObject("Zombie");
    zombie->setLayer(13);
    auto* body = zombie->addComponent<AI_For_Zombie>();
    Object* head = engine.createObject("Head", zombie);
    head->setLayer(13);
    head->addComponent<HeadShoot>();
    Object* corpse = engine.createObject("Enemy");
    corpse->setLayer(13);
    auto* health = corpse->addComponent<CharacterDamage>();
    auto* ai = corpse->addComponent<AI>();
    health->AIComponent = ai;
    // One step runs before the power is read, so that a value set as the components start is the
    // one compared against.
    engine.step(1.0 / 60);
    float power = body->Zombie_power;
    // The disabled AI is what makes this enemy a corpse to the hit targets; its hit points are
    // left as they were.
    ai->setEnabled(false);

    EXPECT_TRUE(targets->dispatch({*zombie, 10, math::kForward, Vec3(0), nullptr}));
    EXPECT_FLOAT_EQ(body->Zombie_power, power - 10);
    // The head belongs to the zombie, so its hit is taken from the same power, which falls by 10
    // for the body and 10 more here. The result is false although damage was dealt, so it tells
    // whether to show a marker, not whether the hit counted.
    EXPECT_FALSE(targets->dispatch({*head, 10, math::kForward, Vec3(0), nullptr}))
        << "the head raises no hit marker of its own";
    EXPECT_FLOAT_EQ(body->Zombie_power, power - 20);
    float hp = health->hitPoints;
    // A corpse also returns false, so the unchanged hit points are what tell it apart from the
    // head.
    EXPECT_FALSE(targets->dispatch({*corpse, 50, math::kForward, Vec3(0), nullptr}));
    EXPECT_FLOAT_EQ(health->hitPoints, hp);
}

}  // namespace
}  // namespace velkrin::test
