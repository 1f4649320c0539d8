/*
 * Checks how crates, computers, damage zones, pits and the mines notice respond to the player and
 * to shots. Shots go through shoot(), which uses the objectives' hit targets, while zones and pits
 * have their trigger handlers called directly, so the order of contacts is fixed by the test and
 * not by the physics. Results are read from hit points, from the recording mission and from which
 * objects still exist.
 */
#include "ObjectiveRig.h"
#include "enemies/CharacterDamage.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "player/WeaponHitTargets.h"
#include "scenery/BreakableObject.h"
#include "scenery/ComputerDestroy.h"
#include "scenery/DamageZone.h"
#include "scenery/InstantDeathCollider.h"
#include "state/GameLayers.h"

namespace velkrin::test {
namespace {

class PropsAndHazardsTest : public ObjectiveRigTest {
protected:
    // Each call fills a fresh table and sends one hit through it. The result of dispatch is
    // dropped, so shooting something already broken is not a failure in itself.
    void shoot(Object& target, float damage = 30) {
        WeaponHitTargets targets;
        content::addObjectiveHitTargets(targets);
        targets.dispatch({target, damage, {0, 0, 1}, Vec3(0), nullptr});
    }
};

TEST_F(PropsAndHazardsTest, ACrateSurvives149BreaksOnTheNextPointAndNeverTwice) {
    Object* crate = place("Crate", {0, 0, 10});
    auto* breakable = crate->getComponent<BreakableObject>();
    frames(1);
    // Damage adds up over shots: 149 leaves the crate whole, and one more point makes the 150 that
    // breaks it.
    shoot(*crate, 149);
    EXPECT_FALSE(breakable->broken);
    shoot(*crate, 1);
    ASSERT_TRUE(breakable->broken);
    int splinters = breakable->breakParticles->particleCount();
    EXPECT_EQ(splinters, 40);
    EXPECT_FALSE(crate->getComponent<BoxCollider>()->enabled()) << "walked through once broken";
    shoot(*crate, 500);
    // A second break would throw more splinters and raise the count. Fewer are allowed, since
    // particles may have expired.
    EXPECT_LE(breakable->breakParticles->particleCount(), splinters) << "it does not break twice";
    seconds(0.5);
    EXPECT_NE(engine.findIncludingInactive("Crate"), nullptr) << "while the splinters fly";
    breakable->breakParticles->simulate(2, 1);  // the drawing steps particles
    seconds(0.2);
    EXPECT_EQ(engine.findIncludingInactive("Crate"), nullptr) << "gone once the splinters settle";
}

TEST_F(PropsAndHazardsTest, AComputerCountsOnceAndItsScreenFlickersThenDies) {
    Object* pc = place("Computer", {0, 0, 10});
    Object* screen = pc->find("Screen");
    frames(1);
    // Two shots with no frame between them, so the second arrives before the computer's flicker
    // has run; it must still count as one task.
    shoot(*pc);
    shoot(*pc);
    EXPECT_EQ(mission->tasksDone, std::vector<std::string>{"Target Destroy"});
    int toggles = 0;
    bool lit = true;
    for (int f = 0; f < 40; ++f) {
        frames(1);
        bool now = screen->getComponentInChildren<MeshRenderer>(true)->enabled();
        // Counts changes from the frame before, starting from a lit screen. More than four within
        // 40 frames is a flicker, where a plain switch-off would give one.
        toggles += now != lit;
        lit = now;
    }
    EXPECT_GT(toggles, 4) << "it flickers";
    for (MeshRenderer* r : screen->getComponentsInChildren<MeshRenderer>(true))
        EXPECT_FALSE(r->enabled()) << "and stays dark";
    shoot(*pc);
    EXPECT_EQ(mission->tasksDone.size(), 1u);
}

TEST_F(PropsAndHazardsTest, ADamageZoneHurtsWhateverIsInsideAtMostOnceADelayBetweenThemAll) {
    Object* zone = engine.createObject("Zone");
    auto* hurt = zone->addComponent<DamageZone>();
    hurt->damage = 10;
    hurt->delay = 1.75f;
    auto* playerBox = playerObj->addComponent<BoxCollider>();
    Object* part = box({0, 1, 5}, Vec3(0.3f), layers::kBodyPart);
    auto* character = part->addComponent<CharacterDamage>();
    character->hitPoints = character->initialHitPoints = 1000;
    frames(1);
    // The order of calls decides who is hurt. The player comes first and drops from 100 to 90,
    // which starts the 1.75 s delay, so the character's contact right after does nothing. One
    // second later the zone is still waiting. After 1.8 s it is ready again, and this time the
    // character comes first: 1000 becomes 990 and the player stays at 90.
    hurt->onTriggerStay(*playerBox);
    hurt->onTriggerStay(*part->getComponent<BoxCollider>());
    EXPECT_EQ(player->hitPoints, 90);
    EXPECT_EQ(character->hitPoints, 1000) << "the delay is shared";
    seconds(1);
    hurt->onTriggerStay(*playerBox);
    EXPECT_EQ(player->hitPoints, 90);
    seconds(0.8);
    hurt->onTriggerStay(*part->getComponent<BoxCollider>());
    hurt->onTriggerStay(*playerBox);
    EXPECT_EQ(character->hitPoints, 990);
    EXPECT_EQ(player->hitPoints, 90);
}

TEST_F(PropsAndHazardsTest, AFallIntoThePitKillsPlayerAndCharactersAndTakesBodiesOutOfTheWorld) {
    auto* pit = engine.createObject("Pit")->addComponent<InstantDeathCollider>();
    auto* playerBox = playerObj->addComponent<BoxCollider>();
    Object* body = box({0, 1, 5}, Vec3(0.3f));
    body->addComponent<Rigidbody>();
    Object* wall = box({0, 1, 8}, Vec3(0.3f));
    Object* limb = box({0, 1, 5}, Vec3(0.3f), layers::kBodyPart);
    // The limb has a rigid body just like the loose one, so the pit must recognise the character
    // before it treats the object as a body to take away.
    limb->addComponent<Rigidbody>();
    auto* character = limb->addComponent<CharacterDamage>();
    // Below full health, and the pit must still bring it under zero.
    player->hitPoints = 64;
    pit->onTriggerEnter(*playerBox);
    pit->onTriggerEnter(*body->getComponent<BoxCollider>());
    pit->onTriggerEnter(*wall->getComponent<BoxCollider>());
    pit->onTriggerEnter(*limb->getComponent<BoxCollider>());
    EXPECT_LT(player->hitPoints, 0);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_TRUE(wall->activeSelf()) << "only what falls in: a body";
    EXPECT_LE(character->hitPoints, 0) << "a character dies in the pit";
    EXPECT_TRUE(limb->activeSelf()) << "rather than losing a limb to it";
}

TEST_F(PropsAndHazardsTest, TheMinesNoticeShowsOnceAMissionWhenThePlayerFirstComesNear) {
    place("LandMine", {0, 0, 30});
    place("LandMine", {2, 0, 31});
    // Twenty units from the nearest mine there is no notice, at eight there is one. The last
    // position is close to both mines, where a count kept by each mine would give a second notice.
    playerObj->transform().setPosition({0, 0, 10});
    seconds(0.5);
    EXPECT_EQ(mission->minesNotices, 0);
    playerObj->transform().setPosition({0, 0, 22});
    seconds(0.5);
    playerObj->transform().setPosition({1, 0, 29});
    seconds(0.5);
    EXPECT_EQ(mission->minesNotices, 1);
    EXPECT_TRUE(PlayerPref::isMinesTextShow);
}

}  // namespace
}  // namespace velkrin::test
