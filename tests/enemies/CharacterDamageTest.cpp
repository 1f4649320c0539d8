/*
 * Wounds and kills enemies in a running mission and checks what follows: health, the bar, the AI's
 * reaction, the kind of death, the body's removal and the kill statistics. Hits mainly go through
 * a body zone, which weighs the damage and passes it to the enemy's CharacterDamage; blasts call
 * CharacterDamage directly. Some results hold as soon as the call returns and others only after
 * the engine has stepped, so the frames and run calls between a hit and its checks matter. Kill
 * counts live in PlayerPref and the preference store, not in the enemy.
 */
#include <gtest/gtest.h>

#include <set>

#include "EnemyFixture.h"
#include "content/prefabs/EnemyPrefabs.h"
#include "content/prefabs/weapons/GameHitTargets.h"
#include "enemies/FacingtoCanera.h"
#include "enemies/RemoveBody.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TextMesh.h"
#include "player/WeaponHitTargets.h"
#include "state/PrefKeys.h"

namespace velkrin {
namespace {

using content::kEnemyTemplates;
constexpr const char* kRotter = kEnemyTemplates[0];   // may die animated
constexpr const char* kBrute = kEnemyTemplates[1];    // replaced by a dead model
constexpr const char* kSoldier = kEnemyTemplates[2];  // ragdoll, drops its pistol

class CharacterDamageTest : public test::EnemyFixture {};

TEST_F(CharacterDamageTest, ZonesWeighThePlayersHitsOnly) {
    struct Case {
        const char* bone;
        bool byPlayer;
        float damage;
        float left;
    };
    // Enemies start at 100. The player's 40 to the head takes everything, while the same hit from
    // another source takes a plain 40. The torso and pelvis count in full, and limbs at 0.6: 40 to
    // the leg costs 24, 50 to the arm costs 30.
    for (Case c : {Case{"Head", true, 40, 0}, Case{"Head", false, 40, 60},
                   Case{"Torso", true, 40, 60}, Case{"Pelvis", true, 30, 70},
                   Case{"UpperLeg_L", true, 40, 76}, Case{"LowerArm_R", true, 50, 70}}) {
        Object* enemy = spawn(kSoldier);
        auto* health = enemy->getComponent<CharacterDamage>();
        Object* attacker = c.byPlayer ? playerObject() : enemy;
        zone(enemy, c.bone)->ApplyDamage(c.damage, {0, 0, 1}, Vec3(0), attacker, c.byPlayer, false);
        EXPECT_FLOAT_EQ(health->hitPoints, c.left)
            << c.bone << (c.byPlayer ? " by the player" : "");
        // A fresh enemy per case keeps earlier wounds out of the sum, and the frame lets the
        // engine act on the removal before another is placed on the same spot.
        engine->destroy(enemy);
        frames(1);
    }
}

TEST_F(CharacterDamageTest, HealthBarShowsWhatIsLeftAndEmptiesAtDeath) {
    Object* enemy = spawn(kSoldier);
    auto* bar = enemy->find("powerbar/redbar")->getComponent<FacingtoCanera>();
    EXPECT_EQ(bar->TextPower, "100/100");
    shoot(enemy, "Torso", 25);
    EXPECT_EQ(bar->TextPower, "75/100");
    EXPECT_FLOAT_EQ(bar->power, 0.75f);
    ASSERT_NE(bar->textNode, nullptr);
    EXPECT_EQ(bar->textNode->getComponent<TextMesh>()->text(), "75/100") << "drawn over the bar";
    // 75 less 12.5 shows that a fraction is printed, while whole values carry no decimals.
    shoot(enemy, "Torso", 12.5f);
    EXPECT_EQ(bar->TextPower, "62.5/100");
    shoot(enemy, "Head", 100);
    EXPECT_EQ(bar->TextPower, "");
    // The text is emptied by the killing hit itself; the bar's scale is read only after a frame.
    frames(1);
    EXPECT_FLOAT_EQ(bar->transform().localScale().z, 0);
}

// The decision uses the health from before the hit is subtracted. The three shots are read at 100,
// 66 and 60 and leave 66, 60 and 55, so the limit lies above or at 60 and below 66.
TEST_F(CharacterDamageTest, TurnsOnTheAttackerOnlyOnceBadlyHurtAndNeverOnItsOwnSide) {
    Object* enemy = spawn(kSoldier);
    AI* ai = enemy->getComponent<AI>();
    shoot(enemy, "Torso", 34);  // 66 left: not yet
    EXPECT_FALSE(ai->damaged);
    shoot(enemy, "Torso", 6);  // read at 66: still not
    EXPECT_FALSE(ai->damaged);
    shoot(enemy, "Torso", 5);  // read at 60
    EXPECT_TRUE(ai->damaged);
    EXPECT_TRUE(ai->playerAttacked);
    EXPECT_EQ(ai->target.get(), playerObject());
    EXPECT_EQ(ai->power, 55);

    Object* victim = spawn(kSoldier, {3, 0, 5});
    AI* victimAi = victim->getComponent<AI>();
    auto* victimHealth = victim->getComponent<CharacterDamage>();
    // Already under the limit, so faction alone decides whether the victim reacts to the two hits
    // below.
    victimHealth->hitPoints = 50;
    zone(victim, "Torso")->ApplyDamage(5, {0, 0, 1}, Vec3(0), enemy, false, false);
    EXPECT_FALSE(victimAi->damaged) << "the same faction";
    // Changing the attacker's faction makes the same hit hostile, and the victim then takes that
    // attacker's AI and eye height for its aim.
    ai->factionNum = 3;
    zone(victim, "Torso")->ApplyDamage(5, {0, 0, 1}, Vec3(0), enemy, false, false);
    EXPECT_TRUE(victimAi->damaged);
    EXPECT_EQ(victimAi->TargetAIComponent.get(), ai);
    EXPECT_FLOAT_EQ(victimAi->targetEyeHeight, ai->eyeHeight);
}

TEST_F(CharacterDamageTest, HeadShotKillFallsAsARagdollAndDropsTheGun) {
    Object* enemy = spawn(kSoldier);
    auto* health = enemy->getComponent<CharacterDamage>();
    // Held from before the kill: a ragdoll death keeps the same object, so this pointer still
    // gives the head's place once the body has fallen.
    Object* head = &zone(enemy, "Head")->object();
    float headHeight = head->transform().position().y;
    shoot(enemy, "Head", 40);
    EXPECT_EQ(enemy->name(), "Deadbody");
    EXPECT_TRUE(health->ragdollActive);
    EXPECT_FALSE(enemy->getComponent<AI>()->enabled());
    frames(2);
    for (auto& bone : health->bodies) EXPECT_FALSE(bone->isKinematic());
    // Dropping the pistol leaves two objects: gunInst is the one that now exists in the world, and
    // gunObj, the one that was carried, is hidden.
    ASSERT_TRUE(health->gunInst);
    EXPECT_FALSE(health->gunObj->activeSelf());
    EXPECT_FALSE(health->MMIcon) << "off the minimap";
    run(1.5);
    EXPECT_LT(head->transform().position().y, headHeight - 0.8f) << "the body lies on the ground";
}

TEST_F(CharacterDamageTest, AnimatedDeathKeepsTheBodyAndPlaysADeathState) {
    Object* enemy = spawn(kRotter);
    auto* health = enemy->getComponent<CharacterDamage>();
    // Rules out the ragdoll, so the lethal hit must take the animated path. The bones stay
    // kinematic there, leaving the pose to the animator instead of physics.
    health->DoNotUsetRegdoll = true;
    shoot(enemy, "Torso", 100);
    frames(1);
    auto* animator = enemy->getComponent<AI>()->AnimatorComponent.get();
    std::string state = animator->currentStateName();
    // Either death state is accepted, so the test does not depend on which one is picked.
    EXPECT_TRUE(state == "death_1" || state == "death_2") << state;
    EXPECT_FALSE(health->ragdollActive);
    EXPECT_TRUE(health->bodies.front()->isKinematic());
    EXPECT_EQ(enemy->name(), "Deadbody");
    EXPECT_TRUE(enemy->getComponent<RemoveBody>()->enabled());
}

TEST_F(CharacterDamageTest, AnExplosionForcesTheRagdollOnARandomDeath) {
    Object* enemy = spawn(kRotter);
    auto* health = enemy->getComponent<CharacterDamage>();
    health->DoNotUsetRegdoll = true;
    // Clears the flag set just above, so the blast that follows ends in a ragdoll even for an
    // enemy marked to die animated.
    health->SetRagdollAnimation();
    EXPECT_FALSE(health->DoNotUsetRegdoll);
    health->ApplyDamage(300, Vec3(0), {0, 0, 3}, nullptr, false, true);
    EXPECT_TRUE(health->ragdollActive);
}

TEST_F(CharacterDamageTest, ReplacementDeathLeavesAPosedDeadModelThatGoesAfterItsStay) {
    Object* enemy = spawn(kBrute);
    Vec3 headAt = zone(enemy, "Head")->transform().position();
    // A Ref turns false once its object is gone. The enemy still exists right after the shot,
    // which is why the dead model can be read through it below, before the next frame.
    Ref<Object> living = enemy;
    shoot(enemy, "Head", 80);  // 200 hit points
    EXPECT_TRUE(living);
    Object* dead = enemy->getComponent<CharacterDamage>()->dead.get();
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ(dead->name(), content::kEnemyDeadBody);
    Object* deadHead = dead->find("Model/Pelvis/Torso/Head");
    // The dead model must take over the pose of the living one; a head more than 0.01 away would
    // show as a jump at the swap.
    EXPECT_LT(glm::distance(deadHead->transform().position(), headAt), 0.01f);
    auto* removal = dead->getComponent<RemoveBody>();
    EXPECT_TRUE(removal->enabled());
    // Shortened before the first step. After one frame and 1.5 s the body must still be there; a
    // further second passes the 2 s stay.
    removal->bodyStayTime = 2;
    frames(1);
    EXPECT_FALSE(living) << "the living enemy is gone";
    Ref<Object> body = dead;
    run(1.5);
    EXPECT_TRUE(body);
    run(1.0);
    EXPECT_FALSE(body);
}

// The brute's dead model falls by animation, on its face or its back as drawn, and holds the
// pose where the fall ends.
TEST_F(CharacterDamageTest, TheBrutesDeadModelFallsForwardsOrBackwardsAndHoldsThePose) {
    std::set<std::string> falls;
    // Stops as soon as both falls have been seen. If the two were equally likely, twelve deaths
    // would all be alike about once in 2048 runs.
    for (int death = 1; falls.size() < 2 && death <= 12; ++death) {
        SCOPED_TRACE(testing::Message() << "death " << death);
        Object* enemy = spawn(kBrute);
        Vec3 headAt = zone(enemy, "Head")->transform().position();
        shoot(enemy, "Torso", 200);
        Object* dead = enemy->getComponent<CharacterDamage>()->dead.get();
        ASSERT_NE(dead, nullptr);
        Ref<Object> body = dead;
        auto* animator = dead->getComponentInChildren<Animator>();
        ASSERT_NE(animator, nullptr);
        // The animator needs a step before its state name tells which fall was chosen.
        frames(1);
        std::string fall = animator->currentStateName();
        ASSERT_TRUE(fall == "Die forward" || fall == "Die backwards") << fall;
        falls.insert(fall);
        run(1.5);
        EXPECT_FALSE(animator->enabled()) << "stopped where the fall ends";
        Vec3 head = dead->find("Model/Pelvis/Torso/Head")->transform().position();
        EXPECT_LT(head.y, headAt.y - 0.8f) << "the body lies on the ground";
        // Signed distance from the model's origin to its head along its forward direction:
        // positive when it lies on its face, negative on its back.
        float ahead = glm::dot(head - dead->transform().position(), dead->transform().forward());
        if (fall == "Die forward") {
            EXPECT_GT(ahead, 0.5f) << "on its face";
        } else {
            EXPECT_LT(ahead, -0.5f) << "on its back";
        }
        // Removed by hand so that bodies do not pile up where the next brute is placed.
        engine->destroy(body.get());
        frames(1);
    }
    EXPECT_EQ(falls.size(), 2u) << "both falls happen";
}

TEST_F(CharacterDamageTest, RagdollBodyIsRemovedAfterItsStay) {
    Object* enemy = spawn(kSoldier);
    // The stay is set on CharacterDamage, and death hands it to the RemoveBody component. The body
    // is present at 1.8 s and gone by 2.5 s, on either side of the 2 s limit.
    enemy->getComponent<CharacterDamage>()->bodyStayTime = 2;
    Ref<Object> body = enemy;
    shoot(enemy, "Head", 100);
    EXPECT_EQ(enemy->getComponent<RemoveBody>()->bodyStayTime, 2);
    run(1.8);
    EXPECT_TRUE(body);
    run(0.7);
    EXPECT_FALSE(body);
    EXPECT_EQ(PlayerPref::KillEnemy, 1);
}

TEST_F(CharacterDamageTest, EachDeathReportsOneKillWhateverHitsTheCorpse) {
    for (const char* kind : {kSoldier, kRotter, kBrute}) {
        PlayerPref::KillEnemy = 0;
        // The stored totals keep growing across the three kinds, so each is compared with its
        // value before the kill; KillEnemy is simply reset.
        int kills = stat(keys::kTotalKillsAllMissions);
        int heads = stat(keys::kTotalHeadShot);
        Object* enemy = spawn(kind);
        // Compares pointers, not text, which works because the loop's list holds kRotter itself.
        enemy->getComponent<CharacterDamage>()->DoNotUsetRegdoll = kind == kRotter;
        // Two pellets of one shotgun blast, both lethal, then a late hit on the corpse.
        shoot(enemy, "Head", 200);
        shoot(enemy, "Head", 200);
        // The zone lookup gives null when the enemy has no such bone, and shoot would dereference
        // it.
        if (zone(enemy, "Torso")) shoot(enemy, "Torso", 50);
        EXPECT_EQ(PlayerPref::KillEnemy, 1) << kind;
        EXPECT_EQ(stat(keys::kTotalKillsAllMissions), kills + 1) << kind;
        EXPECT_EQ(stat(keys::kTotalHeadShot), heads + 1) << kind;
        frames(1);
    }
}

TEST_F(CharacterDamageTest, ACorpseRaisesNoHitMarkerWhateverItsDeath) {
    struct Case {
        const char* kind;
        bool animatedDeath;
        const char* part;  // the collider's object the shots strike
    };
    const std::vector<Case> cases = {
        {kSoldier, false, "Torso"},
        {kRotter, true, "Torso"},
        {content::kZombieTemplates[0], true, nullptr},
    };
    auto targets = content::makeGameHitTargets();
    for (const Case& c : cases) {
        Object* enemy = spawn(c.kind);
        // The lookup may find no CharacterDamage on a template; the flag is then left alone.
        if (auto* health = enemy->getComponent<CharacterDamage>())
            health->DoNotUsetRegdoll = c.animatedDeath;
        // With no part named, the shot strikes the enemy's root object.
        Object& struck = c.part ? zone(enemy, c.part)->object() : *enemy;
        WeaponHit hit{struck, 500, {0, 0, 1}, enemy->transform().position() + Vec3(0, 1.5f, -5),
                      playerObject()};
        EXPECT_TRUE(targets->dispatch(hit)) << c.kind << ": the killing shot";
        frames(1);
        // The very same hit is sent again, so only the enemy's death can turn the answer from true
        // to false.
        EXPECT_FALSE(targets->dispatch(hit)) << c.kind << ": a shot at the corpse";
    }
}

TEST_F(CharacterDamageTest, APlayersKillShotReportsItsDistanceAndABlastNone) {
    Object* near = spawn(kSoldier, {0, 0, 5});
    // From z = -18.5 to the enemy at z = 5 is 23.5, stored as the whole number 23.
    zone(near, "Torso")->ApplyDamage(200, {0, 0, 1}, {0, 0, -18.5f}, playerObject(), true, false);
    EXPECT_EQ(stat(keys::kTotalDistanceShot), 23);
    Object* far = spawn(kSoldier, {0, 0, 45});
    // This blast starts 85 away, so counting it would visibly change the stored 23.
    far->getComponent<CharacterDamage>()->ApplyDamage(300, Vec3(0), {0, 0, -40}, nullptr, false,
                                                      true);
    EXPECT_EQ(stat(keys::kTotalDistanceShot), 23) << "a blast is no kill shot";
}

// The credit goes to the zone of the killing hit. The head wound of 10 leaves at most 75, so 90 to
// the torso is lethal and counts as a body hit alone.
TEST_F(CharacterDamageTest, OnlyAKillCountsForItsZone) {
    Object* enemy = spawn(kSoldier);
    shoot(enemy, "Head", 10);
    EXPECT_EQ(stat(keys::kTotalHeadShot), 0) << "a wound is no head shot";
    shoot(enemy, "Torso", 90);
    EXPECT_EQ(stat(keys::totalShotArea("BodyHit")), 1);
    EXPECT_EQ(stat(keys::kTotalHeadShot), 0);
}

TEST_F(CharacterDamageTest, BulletTimeOnAKillEasesTimeDownAndBack) {
    Object* enemy = spawn(kSoldier);
    auto* health = enemy->getComponent<CharacterDamage>();
    // A chance of 1 makes the slow motion certain.
    health->sloMoDeathChance = 1;
    shoot(enemy, "Torso", 100);
    frames(1);
    float first = engine->time().timeScale;
    EXPECT_LT(first, 1.0f);
    EXPECT_GT(first, 0.9f) << "eased, not a jump";
    run(0.4);
    EXPECT_NEAR(engine->time().timeScale, 0.35f, 0.01f);
    // The fixed step shrinks with the time scale, 0.02 * 0.35 = 0.007, and must return to 0.02
    // together with it.
    EXPECT_NEAR(engine->time().fixedDeltaTime, 0.02f * 0.35f, 0.001f) << "physics slows too";
    run(4);
    EXPECT_FLOAT_EQ(engine->time().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(engine->time().fixedDeltaTime, 0.02f);
}

}  // namespace
}  // namespace velkrin
