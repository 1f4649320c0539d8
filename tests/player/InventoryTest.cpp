/*
 * Plays the inventory on the player rig: which guns a save carries, how switching, holstering and
 * dropping move between slots, and what death throws away. Shop gun n sits in slot n + 2, slot 0
 * is empty hands and slot 1 the backup weapon. The first frames turn the stored choice into held
 * guns; after that the tests set the held flags themselves. A switch takes time, so they wait
 * before reading the gun in hand.
 */
#include "PlayerRig.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/CarriedGuns.h"
#include "state/PrefKeys.h"

namespace velkrin::test {
namespace {

class InventoryTest : public PlayerRigTest {
protected:
    /// Holds exactly the guns at these indices (beside the backup weapon) and draws `first`.
    void holdGuns(std::initializer_list<int> guns, int first) {
        // Starts at 2 and ends before the grenade, so empty hands, the backup weapon and the
        // grenade keep their state.
        for (int i = 2; i < kGrenade; ++i) weapons[i]->haveWeapon = false;
        for (int g : guns) weapons[g]->haveWeapon = true;
        // The flags were set directly, so the count is brought up to date before selecting. The
        // gun to draw has to be among those given, since selecting one not held is refused.
        inventory->UpdateTotalWeapons();
        inventory->SelectWeapon(first);
        seconds(1.2);
    }
    int inHand() const { return inventory->currentWeapon; }
};

TEST_F(InventoryTest, TheShopsPrimaryIsInHandAtOnceAndTheSecondaryIsHeld) {
    // Set before the first frame, because the choice is read then. Gun 1 needs no such key: it
    // belongs to the starting pair.
    engine.prefs().setInt(keys::isGunBuyed(3), 1);
    PlayerPref::primarygun = 3;
    PlayerPref::secondarygun = 1;
    frames(1);
    EXPECT_EQ(inHand(), 5);
    EXPECT_TRUE(weapons[5]->object().activeSelf());
    EXPECT_TRUE(weapons[3]->haveWeapon);
    EXPECT_FALSE(weapons[4]->haveWeapon) << "only the two shop guns";
    EXPECT_EQ(PlayerPref::CurrentGunIndex, 5);
    EXPECT_EQ(PlayerPref::CurrentWeaponName, "Weapon5");
    EXPECT_EQ(inventory->totalWeapons, 2) << "the backup weapon does not count";
    EXPECT_FALSE(weapons[1]->droppable);
}

// A fresh save's stored choice names gun 2 as the secondary, which it has not bought.
TEST_F(InventoryTest, AFreshSaveCarriesTheStartingPairAndLeavesTheChoiceAsStored) {
    frames(1);
    EXPECT_EQ(inHand(), 2);
    EXPECT_TRUE(weapons[3]->haveWeapon) << "the M1911 beside the sniper";
    EXPECT_FALSE(weapons[4]->haveWeapon) << "gun 2 is not owned";
    EXPECT_EQ(inventory->totalWeapons, 2);
    // The replacement is only carried. The choice stays at gun 2 and nothing is written to the
    // preferences.
    EXPECT_EQ(PlayerPref::secondarygun, 2);
    EXPECT_FALSE(engine.prefs().hasKey(keys::kSecandary));
}

TEST_F(InventoryTest, AChosenGunTheSaveDoesNotOwnGivesWayToAStartingGun) {
    engine.prefs().setInt(keys::isGunBuyed(3), 1);
    engine.prefs().setInt(keys::isGunBuyed(4), 1);
    struct Case {
        int primary, secondary;
        int carriedPrimary, carriedSecondary;
    };
    // The save owns guns 0, 1, 3 and 4. A primary it lacks becomes gun 0 and a secondary it lacks
    // gun 1, unless the other hand has that one already: 1/2 gives 1/0, and 5/0 gives 1/0.
    for (Case c : {Case{0, 2, 0, 1}, Case{3, 2, 3, 1}, Case{2, 4, 0, 4}, Case{1, 2, 1, 0},
                   Case{5, 0, 1, 0}, Case{3, 4, 3, 4}, Case{5, 6, 0, 1}}) {
        CarriedGuns carried = carriedGuns(engine.prefs(), c.primary, c.secondary);
        EXPECT_EQ(carried.primary, c.carriedPrimary) << c.primary << "/" << c.secondary;
        EXPECT_EQ(carried.secondary, c.carriedSecondary) << c.primary << "/" << c.secondary;
    }
}

TEST_F(InventoryTest, CyclingWrapsRoundTheHeldGuns) {
    settle();
    // Without the backup weapon only the two held guns are left to cycle through, so each step
    // past the end has to wrap.
    weapons[1]->haveWeapon = false;
    struct Case {
        int from;
        // A pointer to a member lets the table name which button to press.
        bool InputControl::*input;
        int expected;
    };
    for (Case c :
         {Case{5, &InputControl::selectNextPress, 2}, Case{5, &InputControl::selectPrevPress, 2},
          Case{2, &InputControl::selectNextPress, 5}, Case{2, &InputControl::selectPrevPress, 5}}) {
        SCOPED_TRACE(c.input == &InputControl::selectNextPress ? "next" : "previous");
        holdGuns({2, 5}, c.from);
        ASSERT_EQ(inHand(), c.from);
        press(c.input);
        seconds(1);
        EXPECT_EQ(inHand(), c.expected) << "from " << c.from;
        EXPECT_EQ(PlayerPref::CurrentGunIndex, c.expected);
    }
    holdGuns({3}, 3);
    // The time of the last switch shows whether a new one was started, even one that would end
    // with the same gun in hand.
    float stamped = inventory->switchTime;
    press(&InputControl::selectNextPress);
    EXPECT_EQ(inventory->switchTime, stamped) << "a single gun: nothing to cycle";
    EXPECT_EQ(inHand(), 3);
}

TEST_F(InventoryTest, ARefusedOrNeedlessSelectChangesNothing) {
    settle();
    holdGuns({2}, 2);
    float stamped = inventory->switchTime;
    inventory->SelectWeapon(4);         // not held
    inventory->SelectWeapon(kGrenade);  // only an offhand throw draws it
    input->selectWeapPress[2] = true;   // the gun already in hand
    frames(1);
    // Released by hand after one frame, or it would count as pressed during the whole wait.
    input->selectWeapPress[2] = false;
    seconds(0.5);
    EXPECT_EQ(inHand(), 2);
    EXPECT_EQ(PlayerPref::CurrentGunIndex, 2);
    EXPECT_EQ(inventory->switchTime, stamped);

    press(&InputControl::holsterPress);
    seconds(1);
    EXPECT_EQ(inHand(), 0);
    stamped = inventory->switchTime;
    press(&InputControl::holsterPress);
    seconds(1);
    EXPECT_EQ(inventory->switchTime, stamped) << "holstering empty hands";
}

TEST_F(InventoryTest, DroppingTheLastGunDrawsTheBackupOtherwiseTheNextGunNextFrame) {
    settle();
    holdGuns({3}, 3);
    // With no other gun held the drop falls back to slot 1. Further down gun 6 is held too and
    // comes first, but it is chosen only after the frame of the drop.
    press(&InputControl::dropPress);
    seconds(1);
    EXPECT_FALSE(weapons[3]->haveWeapon);
    EXPECT_EQ(inHand(), 1) << "the backup weapon";

    holdGuns({3, 6}, 3);
    press(&InputControl::dropPress);
    EXPECT_EQ(inHand(), 3) << "nothing selected in the frame of the drop";
    seconds(1);
    EXPECT_EQ(inHand(), 6);

    weapons[1]->haveWeapon = false;
    holdGuns({6}, 6);
    press(&InputControl::dropPress);
    seconds(1);
    EXPECT_EQ(inHand(), 0) << "no backup weapon: empty hands";
}

TEST_F(InventoryTest, DeathDropsTheGunInHandOnceWithTheStrengthOfTheWalk) {
    engine.templates().add("dropped", [](Engine& e) {
        Object* o = e.createObject("Dropped");
        o->addComponent<BoxCollider>()->setSize(Vec3(0.2f));
        // Without gravity the speed measured later is that of the throw alone.
        o->addComponent<Rigidbody>()->setUseGravity(false);
        return o;
    });
    settle();
    holdGuns({4}, 4);
    weapons[4]->weaponDropObj = "dropped";
    player->ApplyDamage(150);
    frames(1);
    EXPECT_TRUE(inventory->deadDropped);
    EXPECT_FALSE(weapons[4]->haveWeapon);
    Object* dropped = engine.find("Dropped");
    ASSERT_NE(dropped, nullptr);
    frames(1);
    // Standing still at death throws with 2 (4 only when walking forward).
    EXPECT_NEAR(glm::length(dropped->getComponent<Rigidbody>()->velocity()), 2, 0.3f);
    seconds(1);
    EXPECT_EQ(inHand(), 0);
    // Renaming the first one means that finding the old name again could only be a second drop.
    dropped->setName("Seen");
    seconds(1);
    EXPECT_EQ(engine.find("Dropped"), nullptr) << "dropped once";
}

}  // namespace
}  // namespace velkrin::test
