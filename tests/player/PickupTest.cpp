/*
 * Checks what ammunition, health and weapon pickups give and when they are used up. pickup() lays
 * a trigger box with the wanted component, and draw() puts a gun in the player's hand. Most tests
 * call PickUpItem() directly, while two move the pickup into the player's view and wait for it to
 * be taken. Tests that ask about removal keep a Ref, because the pickup may be destroyed and a
 * plain pointer would then dangle.
 */
#include "PlayerRig.h"
#include "enemies/MonsterItemTrap.h"
#include "player/AmmoPickup.h"
#include "player/HealthPickup.h"
#include "player/WeaponPickup.h"

namespace velkrin::test {
namespace {

class PickupTest : public PlayerRigTest {
protected:
    template <class T>
    T* pickup(const Vec3& at) {
        Object* o = box(at, {0.4f, 0.3f, 0.3f}, 10);
        o->getComponent<BoxCollider>()->setTrigger(true);
        return o->addComponent<T>();
    }
    void draw(int gun) {
        // The gun has to be marked as held first, since SelectWeapon() refuses one that is not.
        weapons[gun]->haveWeapon = true;
        inventory->UpdateTotalWeapons();
        inventory->SelectWeapon(gun);
        seconds(1.2);
    }
    /// Whether the pickup has been removed by the end of the frame.
    bool gone(Ref<Object>& pickupObj) {
        frames(1);
        return !pickupObj;
    }
};

TEST_F(PickupTest, AmmunitionGoesToTheGunInHandUpToItsLimit) {
    settle();
    draw(4);
    auto* ammo = pickup<AmmoPickup>({5, 0, 5});
    Ref<Object> ammoObj = &ammo->object();
    // The pickup names gun 6, but the rounds go to gun 4 in hand: 20 + 30 = 50, while gun 6 keeps
    // its 20.
    ammo->weaponNumber = 6;  // set up for another gun
    ammo->ammoToAdd = 30;
    frames(1);
    ammo->PickUpItem();
    EXPECT_EQ(weapons[4]->ammo, 50);
    EXPECT_EQ(weapons[6]->ammo, 20);
    EXPECT_TRUE(gone(ammoObj));

    // 90 + 30 would be 120, so this runs into the limit of 100 and still uses the pickup up.
    weapons[4]->ammo = 90;
    auto* more = pickup<AmmoPickup>({5, 0, 6});
    Ref<Object> moreObj = &more->object();
    more->ammoToAdd = 30;
    frames(1);
    more->PickUpItem();
    EXPECT_EQ(weapons[4]->ammo, 100) << "capped at the reserve limit";
    auto* spare = pickup<AmmoPickup>({5, 0, 7});
    Ref<Object> spareObj = &spare->object();
    frames(1);
    spare->PickUpItem();
    EXPECT_FALSE(gone(spareObj)) << "a full reserve leaves it where it lies";
}

TEST_F(PickupTest, AHealthKitIsUsedUpEvenAtFullHealthBelowTheHealingLimit) {
    frames(1);
    auto* kit = pickup<HealthPickup>({5, 0, 5});
    Ref<Object> kitObj = &kit->object();
    frames(1);
    kit->PickUpItem(playerObj);
    EXPECT_EQ(player->hitPoints, 100);
    EXPECT_TRUE(gone(kitObj));
    // Lowers the healing limit to the player's present 100. Before this it was higher, which is
    // why the first kit was taken with nothing to heal.
    player->maximumHitPoints = 100;
    auto* second = pickup<HealthPickup>({5, 0, 6});
    Ref<Object> secondObj = &second->object();
    frames(1);
    second->PickUpItem(playerObj);
    EXPECT_FALSE(gone(secondObj)) << "at the healing limit it stays";
}

TEST_F(PickupTest, LookingAtAKitOrAmmoWithinReachTakesIt) {
    settle();
    draw(3);
    player->hitPoints = 50;
    auto* far = pickup<HealthPickup>({0, 1.6f, 3});
    Ref<Object> farObj = &far->object();
    seconds(0.2);
    EXPECT_FALSE(gone(farObj)) << "out of reach";
    // Moved from 3 m to 1.8 m ahead at the same height, so distance is the one thing that changes
    // between the two checks.
    far->object().transform().setPosition({0, 1.6f, 1.8f});
    seconds(0.2);
    EXPECT_TRUE(gone(farObj));
    // The kit heals 25.
    EXPECT_EQ(player->hitPoints, 75);
}

TEST_F(PickupTest, TakingAKitSpringsTheTrapOnIt) {
    settle();
    draw(3);
    auto* kit = pickup<HealthPickup>({0, 1.6f, 3});
    Object* ambush = engine.createObject("Ambush");
    // The ambush object starts active, so the check below also shows that the trap hides it before
    // the kit is taken.
    kit->object().addComponent<MonsterItemTrap>()->npcsToTrigger = {ambush};
    seconds(0.2);
    EXPECT_FALSE(ambush->activeSelf()) << "hidden until the kit is taken";
    kit->object().transform().setPosition({0, 1.6f, 1.8f});
    seconds(0.2);
    EXPECT_TRUE(ambush->activeSelf());
}

TEST_F(PickupTest, AWeaponPickupDrawsTheGunOrGivesAMagazineOfIt) {
    settle();
    draw(3);
    auto* gun = pickup<WeaponPickup>({5, 0, 5});
    gun->weaponNumber = 5;
    frames(1);
    // Counted before the pickup, so that the gain of one does not depend on which guns the player
    // starts with.
    int held = inventory->totalWeapons;
    gun->PickUpItem();
    seconds(1.2);
    EXPECT_TRUE(weapons[5]->haveWeapon);
    EXPECT_EQ(inventory->currentWeapon, 5);
    EXPECT_EQ(inventory->totalWeapons, held + 1);
    auto* again = pickup<WeaponPickup>({5, 0, 6});
    Ref<Object> againObj = &again->object();
    again->weaponNumber = 5;
    // The gun is already held, so the second pickup adds one magazine to its reserve: 20 + 12 =
    // 32.
    weapons[5]->bulletsPerClip = 12;
    frames(1);
    again->PickUpItem();
    EXPECT_EQ(weapons[5]->ammo, 32);
    EXPECT_TRUE(gone(againObj));
}

TEST_F(PickupTest, AtFullCapacityAWeaponPickupDropsTheGunInHand) {
    settle();
    draw(3);
    const int full = inventory->totalWeapons;
    // The capacity is set to the number of guns now held, so there is no free place for another.
    inventory->maxWeapons = full;
    auto* gun = pickup<WeaponPickup>({5, 0, 5});
    gun->weaponNumber = 6;
    frames(1);
    gun->PickUpItem();
    seconds(1.2);
    EXPECT_FALSE(weapons[3]->haveWeapon);
    EXPECT_EQ(inventory->currentWeapon, 6);
    // One gun went out and one came in, so the count stays the same.
    EXPECT_EQ(inventory->totalWeapons, full);
}

}  // namespace
}  // namespace velkrin::test
