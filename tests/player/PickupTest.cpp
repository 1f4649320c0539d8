/*
 * Checks what pickups give the player and when they are used up, on a bare player rig without a
 * mission. Most tests place a pickup off to the side and call PickUpItem themselves; two put it in
 * the camera's line of sight and let the running frames take it. A used pickup disappears at the
 * end of a frame, so tests hold a Ref to its object and ask gone, which steps a frame first. Tests
 * that need a gun in hand call settle before draw.
 */
#include "PlayerRig.h"
#include "enemies/MonsterItemTrap.h"
#include "player/AmmoPickup.h"
#include "player/DrinkPickup.h"
#include "player/FoodPickup.h"
#include "player/HealthPickup.h"
#include "player/WeaponPickup.h"

namespace velkrin::test {
namespace {

class PickupTest : public PlayerRigTest {
protected:
    // The box is a trigger, so it can be noticed without blocking the player. The returned pointer
    // does not tell when the pickup is removed; callers that check this keep a Ref to its object.
    template <class T>
    T* pickup(const Vec3& at) {
        Object* o = box(at, {0.4f, 0.3f, 0.3f}, 10);
        o->getComponent<BoxCollider>()->setTrigger(true);
        return o->addComponent<T>();
    }
    // Setting haveWeapon by hand bypasses the inventory, so its total is recounted before the gun
    // is selected. The 1.2 s let the switch finish, so the gun is in hand on return.
    void draw(int gun) {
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
    ammo->weaponNumber = 6;  // set up for another gun
    ammo->ammoToAdd = 30;
    frames(1);
    ammo->PickUpItem();
    // Rig guns start with 20 in reserve, so the gun in hand gets 20 + 30 = 50, and gun 6 keeps its
    // 20 although the pickup names it.
    EXPECT_EQ(weapons[4]->ammo, 50);
    EXPECT_EQ(weapons[6]->ammo, 20);
    EXPECT_TRUE(gone(ammoObj));

    // 90 + 30 would be 120, past the rig's limit of 100. That leaves the reserve full for the
    // third pickup, which must then be refused.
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
    // The first kit went although health was already 100, because the healing limit was higher.
    // With the limit lowered to the current health, the second kit is refused.
    player->maximumHitPoints = 100;
    auto* second = pickup<HealthPickup>({5, 0, 6});
    Ref<Object> secondObj = &second->object();
    frames(1);
    second->PickUpItem(playerObj);
    EXPECT_FALSE(gone(secondObj)) << "at the healing limit it stays";
}

TEST_F(PickupTest, FoodAndDrinkEaseTheirOwnNeedAndHealALittle) {
    frames(1);
    // `points` is where both needs start, `left` what remains of the one the item eases, and
    // `used` whether it is consumed. Easing stops at zero: 10 hunger less 15 leaves 0.
    struct Case {
        const char* name;
        bool food, needOn;
        float points, left;
        bool used;
    };
    const Case cases[] = {
        {"food takes 15 hunger", true, true, 40, 25, true},
        {"food takes what hunger is left", true, true, 10, 0, true},
        {"food while hunger is off stays", true, false, 40, 40, false},
        {"food without hunger stays", true, true, 0, 0, false},
        {"a drink takes 15 thirst", false, true, 40, 25, true},
        {"a drink while thirst is off stays", false, false, 40, 40, false},
    };
    float z = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->usePlayerHunger = c.food && c.needOn;
        player->usePlayerThirst = !c.food && c.needOn;
        // Both needs start equal and above zero in the rows where an item is used, so easing the
        // wrong one shows.
        player->hungerPoints = player->thirstPoints = c.points;
        player->hitPoints = 50;
        // The cast gives both branches the common base type, so the rest of the loop handles food
        // and drink alike.
        NeedPickup* item = c.food ? static_cast<NeedPickup*>(pickup<FoodPickup>({5, 0, z}))
                                  : pickup<DrinkPickup>({5, 0, z});
        // Refused items stay in the scene, so each row gets its own spot.
        z += 1;
        Ref<Object> itemObj = &item->object();
        frames(1);
        item->PickUpItem();
        EXPECT_FLOAT_EQ(c.food ? player->hungerPoints : player->thirstPoints, c.left);
        EXPECT_FLOAT_EQ(c.food ? player->thirstPoints : player->hungerPoints, c.points)
            << "the other need is left alone";
        EXPECT_FLOAT_EQ(player->hitPoints, c.used ? 55 : 50);
        EXPECT_EQ(gone(itemObj), c.used);
    }
}

TEST_F(PickupTest, LookingAtAKitOrAmmoWithinReachTakesIt) {
    settle();
    draw(3);
    player->hitPoints = 50;
    // The rig's camera sits 1.6 m up and looks along +Z, so the kit is straight ahead from the
    // start and only its distance changes: 3 m is too far, 1.8 m is near enough.
    auto* far = pickup<HealthPickup>({0, 1.6f, 3});
    Ref<Object> farObj = &far->object();
    seconds(0.2);
    EXPECT_FALSE(gone(farObj)) << "out of reach";
    far->object().transform().setPosition({0, 1.6f, 1.8f});
    seconds(0.2);
    EXPECT_TRUE(gone(farObj));
    // The kit heals 25: 50 + 25 = 75.
    EXPECT_EQ(player->hitPoints, 75);
}

TEST_F(PickupTest, TakingAKitSpringsTheTrapOnIt) {
    settle();
    draw(3);
    auto* kit = pickup<HealthPickup>({0, 1.6f, 3});
    Object* ambush = engine.createObject("Ambush");
    // The trap sits on the kit's own object and hides the ambush while it waits; the test never
    // deactivates it itself.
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
    int held = inventory->totalWeapons;
    gun->PickUpItem();
    seconds(1.2);
    EXPECT_TRUE(weapons[5]->haveWeapon);
    EXPECT_EQ(inventory->currentWeapon, 5);
    EXPECT_EQ(inventory->totalWeapons, held + 1);
    auto* again = pickup<WeaponPickup>({5, 0, 6});
    Ref<Object> againObj = &again->object();
    again->weaponNumber = 5;
    // A clip size of 12 tells a magazine apart from other amounts: the gun is already owned, so
    // its reserve becomes 20 + 12 = 32.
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
    // Capacity is lowered to what is already held, so gun 6 can only come in if gun 3, which the
    // rig marks as droppable, goes out; the total stays the same.
    inventory->maxWeapons = full;
    auto* gun = pickup<WeaponPickup>({5, 0, 5});
    gun->weaponNumber = 6;
    frames(1);
    gun->PickUpItem();
    seconds(1.2);
    EXPECT_FALSE(weapons[3]->haveWeapon);
    EXPECT_EQ(inventory->currentWeapon, 6);
    EXPECT_EQ(inventory->totalWeapons, full);
}

}  // namespace
}  // namespace velkrin::test
