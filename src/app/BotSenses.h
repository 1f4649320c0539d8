#pragma once
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace velkrin {

class Engine;
class Object;
class Scene;

/// An enemy as the autoplay bot sees it.
struct Sighting {
    Object* body = nullptr;
    Vec3 chest{0}, head{0};
    float distance = 0;
    bool visible = false;  // no wall between the eye and the chest
};

/// What the autoplay bot perceives, as a player's eyes would: where the living enemies are
/// and whether a wall hides them, the pickups lying about, and what the HUD shows (the intro's
/// skip button, the briefing, the ammunition text, the scope). It reads; it never acts.
class BotSenses {
public:
    explicit BotSenses(Engine& engine) : engine_(engine) {}

    /// Forgets what it found in the scene that is going away.
    void forget();
    /// Every living enemy, the visible ones first, each group nearest first (valid until the
    /// next call).
    const std::vector<Sighting>& enemies(const Vec3& eye);
    /// Pickups whose name contains `kind` ("Ammo", "Health"), nearest first.
    std::vector<Object*> pickups(const Vec3& eye, const char* kind) const;

    /// Where enemies still lie in wait, nearest first: the volumes of monster triggers and
    /// the items of traps whose enemies have not come out. A player would go and look.
    std::vector<Object*> lures(const Vec3& eye) const;

    /// The intro's skip button while it shows, else null.
    Object* skipButton();
    /// The HUD's gun-switch button, else null.
    Object* switchGunButton();
    /// The HUD's AMMO button while it shows, else null.
    Object* ammoShopButton();
    /// The ammunition window's buy and close buttons while it is open, else null.
    Object* ammoOfferBuy();
    Object* ammoOfferClose();
    /// The not-enough-cash window's close button while it is open, else null.
    Object* lackOfCashClose();
    /// The cash the HUD's counter shows.
    int cash();
    /// The player's camera: the bot's eye.
    Object* eye();
    bool briefingShown();
    bool scopeShown();
    /// Looking through the scope, or down the sights (the camera's view narrowed).
    bool zoomedIn(Object& camera);
    /// The health bar's fill, 0 to 1 (1 when there is no bar).
    float health();
    /// The HUD's "rounds/spare" text; -1 each when there is none.
    int roundsInMagazine();
    int spareRounds();

private:
    void lookAtHud();
    struct AimPoints {
        Vec3 chest, head;
    };
    AimPoints aimPointsOf(Object& body);
    bool unobstructed(const Vec3& eye, const Vec3& point, Object& body) const;
    void findEnemyBodies();

    Engine& engine_;
    bool hudFound_ = false;
    Ref<Object> skipButton_, briefing_, ammoText_, scope_, healthBar_, switchGun_, eye_;
    Ref<Object> ammoShop_, ammoOffer_, lackOfCash_, cashText_;
    float widestView_ = 0;
    struct Bones {
        Ref<Object> body, torso, head;  // `body` tells a new object at a freed address apart
    };
    std::unordered_map<const Object*, Bones> bones_;
    std::vector<Sighting> seen_;  // kept between frames so its storage is reused
    // Every object of the active scene with an enemy's life, in scene order, found again
    // only when the scene gains components.
    std::vector<Ref<Object>> enemyBodies_;
    const Scene* bodiesOf_ = nullptr;
    unsigned long bodiesAtCount_ = 0;
};

}  // namespace velkrin
