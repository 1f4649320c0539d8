/*
 * Reads the active scene and its HUD into plain answers: enemies with aim points and a visibility
 * flag, places worth exploring, pickups, and HUD numbers and buttons. HUD queries go through
 * lookAtHud(), which finds the objects by name once; whether one is showing is tested later, at
 * call time. enemies() filters a cached list of enemy bodies, then gives each survivor aim points
 * from its bones and a wall test. Lures and pickups are searched for afresh at each call. The
 * caches belong to one scene, so forget() must run when that scene goes away.
 */
#include "app/BotSenses.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/BotThreatSense.h"
#include "enemies/EnemyLife.h"
#include "enemies/MonsterItemTrap.h"
#include "enemies/MonsterTrigger.h"
#include "platform/core/Engine.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/Text.h"
#include "state/GameLayers.h"

namespace velkrin {

namespace {
// Where the humanoid's chest and skull sit on their bones, and on a body without bones.
const Vec3 kChestOnTorso{0, 0.22f, 0};
const Vec3 kHeadCentre{0, 0.13f, 0.01f};
const Vec3 kStandingChest{0, 1.25f, 0};
const Vec3 kStandingHead{0, 1.7f, 0};
constexpr float kNarrowed = 4;  // degrees of field of view that aiming down the sights takes


bool shown(const Ref<Object>& o) {
    return o && o->activeInHierarchy();
}

void sortByDistance(std::vector<Object*>& objects, const Vec3& eye) {
    std::sort(objects.begin(), objects.end(), [&](Object* a, Object* b) {
        return glm::distance(a->transform().position(), eye) <
               glm::distance(b->transform().position(), eye);
    });
}
}  // namespace

// Clearing hudFound_ makes the next HUD query search again. Nulling bodiesOf_ forces a new body
// scan even if the next scene has the same address and component count. seen_ can stay, since
// enemies() empties it before use.
void BotSenses::forget() {
    hudFound_ = false;
    eye_ = {};
    widestView_ = 0;
    bones_.clear();
    enemyBodies_.clear();
    bodiesOf_ = nullptr;
}

void BotSenses::lookAtHud() {
    if (hudFound_) return;
    // Set before the searches and whatever they find, so a HUD object missing now stays null until
    // forget(), rather than costing ten searches at each query. Inactive objects are included
    // because windows and buttons may be hidden at this moment.
    hudFound_ = true;
    skipButton_ = engine_.findIncludingInactive("SkipFlyCamera");
    briefing_ = engine_.findIncludingInactive("other_level_info");
    ammoText_ = engine_.findIncludingInactive("TxtAmmo");
    scope_ = engine_.findIncludingInactive("Zoomimage");
    healthBar_ = engine_.findIncludingInactive("powerbar");
    switchGun_ = engine_.findIncludingInactive("SwitchGun");
    ammoShop_ = engine_.findIncludingInactive("AmmoButton");
    ammoOffer_ = engine_.findIncludingInactive("bullets");
    lackOfCash_ = engine_.findIncludingInactive("Lackofcash");
    cashText_ = engine_.findIncludingInactive("TxtCash");
}

Object* BotSenses::skipButton() {
    lookAtHud();
    return shown(skipButton_) ? skipButton_.get() : nullptr;
}

Object* BotSenses::switchGunButton() {
    lookAtHud();
    // Unlike the other button queries, this one has no shown() test, so a hidden button is
    // returned too.
    return switchGun_.get();
}

Object* BotSenses::ammoShopButton() {
    lookAtHud();
    return shown(ammoShop_) ? ammoShop_.get() : nullptr;
}

namespace {
/// A window slid out stays active off the screen: it is open while its panel is in or
/// coming in.
bool open(const Ref<Object>& window) {
    if (!shown(window)) return false;
    auto* motion = window->getComponentInChildren<ui::PanelAnimation>();
    using State = ui::PanelAnimation::State;
    // A window without a PanelAnimation counts as open whenever it is active. One that is sliding
    // out does not, so its buttons are no longer offered.
    return !motion || motion->state() == State::In || motion->state() == State::MovingIn;
}

Object* shownButton(const Ref<Object>& window, const char* path) {
    // The button is tested as well as the window, because it can be hidden inside an open panel.
    Object* button = open(window) ? window->find(path) : nullptr;
    return button && button->activeInHierarchy() ? button : nullptr;
}
}  // namespace

Object* BotSenses::ammoOfferBuy() {
    lookAtHud();
    return shownButton(ammoOffer_, "Panel/Buy");
}

Object* BotSenses::ammoOfferClose() {
    lookAtHud();
    return shownButton(ammoOffer_, "Panel/Close");
}

Object* BotSenses::lackOfCashClose() {
    lookAtHud();
    return shownButton(lackOfCash_, "Panel/Close");
}

int BotSenses::cash() {
    lookAtHud();
    auto* t = cashText_ ? cashText_->getComponent<ui::Text>() : nullptr;
    // atoi stops at the first character that is not a digit, and text that does not start with a
    // number gives 0.
    return t ? std::atoi(t->text.c_str()) : 0;
}

Object* BotSenses::eye() {
    if (!eye_) eye_ = engine_.find("Main Camera");
    return eye_.get();
}

bool BotSenses::briefingShown() {
    lookAtHud();
    return shown(briefing_);
}

bool BotSenses::scopeShown() {
    lookAtHud();
    return shown(scope_);
}

bool BotSenses::zoomedIn(Object& camera) {
    if (scopeShown()) return true;
    auto* view = camera.getComponent<Camera>();
    if (!view) return false;
    // The widest view met so far stands for the unzoomed one. With 60 degrees as the widest, 55
    // counts as zoomed in but 56 does not. The first view measured sets the mark itself, so it
    // cannot count as narrowed.
    widestView_ = std::max(widestView_, view->fieldOfView);
    return view->fieldOfView < widestView_ - kNarrowed;
}

float BotSenses::health() {
    lookAtHud();
    if (!healthBar_) return 1;
    // The bar turns from its plain fill to its glowing one when health runs low.
    for (int i = 0; i < healthBar_->childCount(); ++i)
        if (Object* fill = healthBar_->child(i); fill->activeSelf())
            if (auto* image = fill->getComponent<ui::Image>()) return image->fillAmount;
    return 1;
}

int BotSenses::roundsInMagazine() {
    lookAtHud();
    auto* t = ammoText_ ? ammoText_->getComponent<ui::Text>() : nullptr;
    // atoi stops at the slash, so "12/90" gives 12 here and 90 in spareRounds(). Text without a
    // slash gives -1 there.
    return t ? std::atoi(t->text.c_str()) : -1;
}

int BotSenses::spareRounds() {
    lookAtHud();
    auto* t = ammoText_ ? ammoText_->getComponent<ui::Text>() : nullptr;
    const char* slash = t ? std::strchr(t->text.c_str(), '/') : nullptr;
    return slash ? std::atoi(slash + 1) : -1;
}

/// The chest and the head bones when the body has them, so the aim follows a body that
/// leans, limps or crawls; else a standing body's heights.
BotSenses::AimPoints BotSenses::aimPointsOf(Object& body) {
    auto [it, fresh] = bones_.try_emplace(&body);
    // Bones are looked up once per body. The stored reference is compared too, because the map's
    // key is a bare address that a later object may reuse.
    if (fresh || it->second.body.get() != &body) {
        it->second = {&body, {}, {}};
        // Walks the whole hierarchy with an explicit stack. If several parts share a bone's name,
        // the last one visited is kept.
        std::vector<Object*> open{&body};
        while (!open.empty()) {
            Object* o = open.back();
            open.pop_back();
            if (o->name() == "Torso") it->second.torso = o;
            if (o->name() == "Head") it->second.head = o;
            for (int i = 0; i < o->childCount(); ++i) open.push_back(o->child(i));
        }
    }
    Vec3 feet = body.transform().position();
    Object* torso = it->second.torso.get();
    Object* head = it->second.head.get();
    // Bone offsets turn with the bone, while the fallback offsets are added straight to the body's
    // position, whatever its rotation. Each point falls back separately.
    return {torso ? torso->transform().transformPoint(kChestOnTorso) : feet + kStandingChest,
            head ? head->transform().transformPoint(kHeadCentre) : feet + kStandingHead};
}

/// Walls hide an enemy; its own body parts do not.
bool BotSenses::unobstructed(const Vec3& eye, const Vec3& point, Object& body) const {
    auto* physics = engine_.service<PhysicsWorld>();
    // Without a physics service no wall can be found, so everything counts as visible.
    if (!physics) return true;
    float d = glm::distance(point, eye);
    // The ray starts at the player's eye, so the player's layer is masked out, and triggers are
    // ignored because they block no view. It ends at the aim point, so walls behind the enemy do
    // not matter.
    auto hit =
        physics->raycast(eye, point - eye, d, layers::kDefaultCastMask & ~layers::bit(layers::kPlayer),
                         QueryTriggers::Ignore);
    return !hit || !hit->object || hit->object->transform().isChildOf(body.transform());
}

void BotSenses::findEnemyBodies() {
    const Scene* scene = engine_.scenes().active();
    // Scanning every object is costly, so the list is rebuilt only for another scene or a changed
    // component count. Deaths and deactivations do not trigger a rebuild; enemies() filters those
    // out itself.
    if (scene == bodiesOf_ && scene->componentsAdded() == bodiesAtCount_) return;
    bodiesOf_ = scene;
    bodiesAtCount_ = scene->componentsAdded();
    enemyBodies_.clear();
    for (auto& o : scene->objects())
        if (isEnemy(*o)) enemyBodies_.push_back(o.get());
}

const std::vector<Sighting>& BotSenses::enemies(const Vec3& eye) {
    seen_.clear();
    if (!engine_.scenes().active()) return seen_;
    findEnemyBodies();
    for (const Ref<Object>& body : enemyBodies_) {
        Object* o = body.get();
        if (!o || !o->activeInHierarchy() || o->destroyed() || !stillStanding(*o)) continue;
        AimPoints at = aimPointsOf(*o);
        Sighting s{o, at.chest, at.head};
        s.distance = glm::distance(s.chest, eye);
        // Only the chest is tested, so an enemy showing just its head over cover counts as hidden.
        s.visible = unobstructed(eye, s.chest, *o);
        seen_.push_back(s);
    }
    // Visibility outranks distance: a visible enemy 30 metres away comes before a hidden one at 5.
    std::sort(seen_.begin(), seen_.end(), [](const Sighting& a, const Sighting& b) {
        return a.visible != b.visible ? a.visible : a.distance < b.distance;
    });
    return seen_;
}

namespace {
bool lyingInWait(const Object& o) {
    if (o.getComponent<MonsterTrigger>()) return true;
    auto* trap = o.getComponent<MonsterItemTrap>();
    // A trap counts while at least one of its enemies is still inactive. Empty references are
    // skipped, so a trap whose enemies are all out or gone is no lure.
    return trap && std::any_of(trap->npcsToTrigger.begin(), trap->npcsToTrigger.end(),
                               [](const Ref<Object>& n) { return n && !n->activeSelf(); });
}
}  // namespace

std::vector<Object*> BotSenses::lures(const Vec3& eye) const {
    std::vector<Object*> found;
    if (!engine_.scenes().active()) return found;
    for (auto& o : engine_.scenes().active()->objects())
        if (o->activeInHierarchy() && !o->destroyed() && lyingInWait(*o)) found.push_back(o.get());
    sortByDistance(found, eye);
    return found;
}

// A name must contain both `kind` and "Pickup", in any order and with matching case.
std::vector<Object*> BotSenses::pickups(const Vec3& eye, const char* kind) const {
    std::vector<Object*> found;
    if (!engine_.scenes().active()) return found;
    for (auto& o : engine_.scenes().active()->objects())
        if (o->activeInHierarchy() && !o->destroyed() &&
            o->name().find(kind) != std::string::npos &&
            o->name().find("Pickup") != std::string::npos)
            found.push_back(o.get());
    sortByDistance(found, eye);
    return found;
}

}  // namespace velkrin
