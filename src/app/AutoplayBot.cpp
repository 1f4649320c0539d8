#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "app/BotThreatSense.h"
#include "app/UiTap.h"
#include "enemies/MonsterTrigger.h"
#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "platform/log/Log.h"
#include "platform/nav/NavigationService.h"
#include "platform/ui/RectTransform.h"

namespace velkrin {

namespace {
constexpr float kShareEachFrame = 0.15f;  // of the angle still off, asked for each frame
// Degrees per look-axis unit before it has learnt, in the open view and the narrowed one;
// a guess on the high side only turns the view slower than asked.
constexpr float kFirstGuess = 6.0f, kFirstGuessNarrowed = 1.0f;
constexpr float kViewSettles = 0.3f;  // seconds after a zoom change before it learns again
constexpr float kLearnDecay = 0.97f;
constexpr float kLookLimit = 10.0f;
constexpr float kHeadShotRange = 8;  // closer than this it aims for the head
// Further than this it aims down the sights or through the scope: from the hip the shots
// spread three times wider, and a sniper's hip shot misses a chest at ten metres.
constexpr float kHipFireRange = 5;
constexpr float kArmsLength = 2.5f;      // closer than this it backs away while shooting
constexpr float kTooCloseToReload = 6;   // closer than this it backs away while reloading
constexpr float kKeyShare = 0.38f;       // of the way to go that a movement key must carry
constexpr float kLowHealth = 0.4f;       // of the health bar, when it goes for a first-aid kit
constexpr float kLookDownWithin = 2.5f;  // metres from a pickup where it looks at it
constexpr float kStepShort = 1.2f;       // metres from a pickup where it stops
constexpr double kGiveUpFetching = 8;    // seconds it tries to get one pickup
constexpr double kLeavePickupFor = 30;   // seconds it then leaves that pickup be
constexpr float kRepath = 0.5f;          // seconds between new paths
constexpr float kZoomTapEvery = 0.5f;    // seconds between taps of the zoom
constexpr float kStickiness = 1.5f;      // how much further the enemy it aims at may be
constexpr float kTargetRadius = 0.18f;   // of a head or a chest, in metres
constexpr int kFramesBetweenTaps = 30;
constexpr float kMeaningfulAsk = 0.05f;  // look-axis units worth learning from
constexpr float kStillView = 0.01f;      // degrees a frame: the view did not turn
constexpr float kBlockedAsk = 0.5f;      // degrees asked that a turning view would show
constexpr float kFewestDegrees = 0.2f, kMostDegrees = 20;  // per unit, the range it believes
constexpr float kGiveUpTurning = 0.5f;                     // seconds the view may stay blocked
constexpr double kOutOfReachFor = 3;  // seconds before it tries that enemy again
// Out of rounds: the other guns it draws before it counts them all empty, the seconds a
// drawn gun takes to show its rounds, and how long it then trusts they are all empty.
constexpr int kGunsToTry = 2;
constexpr double kGunSwitchSettles = 1.0;
constexpr double kRecheckGunsAfter = 30;
constexpr float kBoxNear = 15;    // metres: a box this near goes before buying rounds
constexpr int kRoundsPrice = 100;  // of the HUD's ammunition purchase
// An enemy shot at for this long from beyond this far is walked toward until this near.
constexpr double kShootFarFor = 20;
constexpr float kCloseInBeyond = 25, kCloseInTo = 18;
constexpr float kComesNearer = 3;  // metres nearer it must come meanwhile not to be walked to

float yawOf(const Vec3& v) {
    return math::degrees(std::atan2(v.x, v.z));
}
float pitchOf(const Vec3& v) {
    return math::degrees(std::atan2(-v.y, std::sqrt(v.x * v.x + v.z * v.z)));
}
}  // namespace

void AutoplayBot::press(const char* button, bool held) {
    if (auto* input = engine().service<InputService>())
        input->state().setButton(button, held, InputSource::Direct);
}

void AutoplayBot::releaseMovement() {
    for (const char* b : {"Forward", "Back", "Left", "Right", "Sprint"}) press(b, false);
}

bool AutoplayBot::tap(Object& button) {
    auto* rect = button.getComponent<ui::RectTransform>();
    if (!rect || sinceTap_ < kFramesBetweenTaps) return false;
    sinceTap_ = 0;
    tapUi(engine(), button, (rect->screenMin() + rect->screenMax()) * 0.5f);
    return true;
}

void AutoplayBot::onSceneUnloading(Scene&) {
    senses_.forget();
    objectives_.forget();
    path_ = {};
    sincePath_ = 1000;
    outOfReachUntil_.clear();
    aimingAt_ = fetching_ = engaged_ = nullptr;
    doing_ = "";
    gunsTried_ = 0;
    everyGunEmptyUntil_ = 0;
    closing_ = false;
    lastGunSwitch_ = -kGunSwitchSettles;
    boughtInWindow_ = false;
}

void AutoplayBot::LookCalibration::learn(float degrees, float units) {
    turned = turned * kLearnDecay + degrees;
    asked = asked * kLearnDecay + units;
}

float AutoplayBot::LookCalibration::degreesPerUnit(float firstGuess) const {
    return asked > 1 ? std::clamp(turned / asked, kFewestDegrees, kMostDegrees) : firstGuess;
}

/// The look axes turn the view by an amount the player's sensitivity setting (and the scope)
/// decides, and the view eases after them: the bot learns the turn one axis unit gives from
/// what its yaw did, for the open and the narrowed view apart, then asks each frame for a
/// share of the angle still off, which settles without overshoot. While a zoom change
/// settles it learns nothing, as the look's speed and the view's width do not change on the
/// same frame. A view held at its turning limit teaches nothing; it counts as blocked.
float AutoplayBot::turnToward(Transform& eye, const Vec3& point) {
    Vec3 want = point - eye.position();
    Vec3 forward = eye.forward();
    float yaw = yawOf(forward);
    float turned = std::abs(math::deltaAngle(lastYaw_, yaw));
    lastYaw_ = yaw;
    bool narrowed = senses_.zoomedIn(eye.object());
    sinceViewChange_ = narrowed != lookNarrowed_ ? 0 : sinceViewChange_ + engine().time().deltaTime;
    lookNarrowed_ = narrowed;
    LookCalibration& look = narrowed ? narrowedLook_ : openLook_;
    float askedUnits = std::abs(lastAskX_);
    if (askedUnits > kMeaningfulAsk && turned > kStillView && sinceViewChange_ > kViewSettles)
        look.learn(turned, askedUnits);
    float degreesPerUnit = look.degreesPerUnit(narrowed ? kFirstGuessNarrowed : kFirstGuess);
    bool blocked = askedUnits * degreesPerUnit > kBlockedAsk && turned < kStillView;
    blockedFor_ = blocked ? blockedFor_ + engine().time().deltaTime : 0;

    float yawError = math::deltaAngle(yaw, yawOf(want));
    float pitchError = pitchOf(want) - pitchOf(forward);
    auto axis = [&](float degrees) {
        return std::clamp(degrees * kShareEachFrame / degreesPerUnit, -kLookLimit, kLookLimit);
    };
    lastAskX_ = axis(yawError);
    auto& state = engine().service<InputService>()->state();
    state.addAxisMotion("Mouse X", lastAskX_);
    state.addAxisMotion("Mouse Y", axis(-pitchError));
    return std::max(std::abs(yawError), std::abs(pitchError));
}

/// A player who keeps walking into a wall steps sideways for a moment.
bool AutoplayBot::stuck(const Vec3& position) {
    float dt = engine().time().deltaTime;
    if (sidestepFor_ > 0) {
        sidestepFor_ -= dt;
        return true;
    }
    stillFor_ = math::groundDistance(position, lastPosition_) < 0.5f * dt ? stillFor_ + dt : 0;
    lastPosition_ = position;
    if (stillFor_ < 1) return false;
    stillFor_ = 0;
    sidestepFor_ = 0.6f;
    return true;
}

void AutoplayBot::walkToward(Transform& eye, const Vec3& goal) {
    auto* nav = engine().service<NavigationService>();
    Vec3 feet = eye.position();
    sincePath_ += engine().time().deltaTime;
    if (nav && (sincePath_ > kRepath || math::groundDistance(goal, pathGoal_) > 2)) {
        path_ = nav->findPath(feet, goal);
        pathGoal_ = goal;
        sincePath_ = 0;
    }
    Vec3 next = goal;
    for (const Vec3& corner : path_.corners)
        if (math::groundDistance(corner, feet) > 1.0f) {
            next = corner;
            break;
        }
    turnToward(eye, Vec3(next.x, feet.y, next.z));
    // The view turns only so far, so the bot walks toward the corner whichever way it faces:
    // forward, back or sideways, as the keys move the player relative to the view.
    Vec3 way = next - feet;
    way.y = 0;
    if (glm::length(way) > 1e-3f) way = glm::normalize(way);
    Vec3 forward = eye.forward(), right = eye.right();
    forward.y = right.y = 0;
    float ahead = glm::dot(way, glm::normalize(forward));
    float side = glm::dot(way, glm::normalize(right));
    bool sidestep = stuck(feet);
    press("Forward", ahead > kKeyShare && !sidestep);
    press("Back", ahead < -kKeyShare && !sidestep);
    press("Right", side > kKeyShare || (sidestep && side >= 0));
    press("Left", side < -kKeyShare || (sidestep && side < 0));
}

/// Walks to the nearest pickup of a kind, stops a step short and looks at it, which picks it
/// up. One it cannot get within a few seconds is left alone for a while.
bool AutoplayBot::collect(Transform& eye, const char* kind) {
    double now = engine().time().time;
    Object* pickup = nullptr;
    for (Object* found : senses_.pickups(eye.position(), kind)) {
        auto it = outOfReachUntil_.find(found);
        if (it == outOfReachUntil_.end() || it->second < now) {
            pickup = found;
            break;
        }
    }
    if (!pickup) return false;
    if (pickup != fetching_) {
        fetching_ = pickup;
        fetchingSince_ = now;
    } else if (now - fetchingSince_ > kGiveUpFetching) {
        outOfReachUntil_[pickup] = now + kLeavePickupFor;
        fetching_ = nullptr;
        return false;
    }
    approach(eye, pickup->transform().position());
    return true;
}

void AutoplayBot::approach(Transform& eye, const Vec3& at) {
    float away = math::groundDistance(at, eye.position());
    if (away > kStepShort)
        walkToward(eye, at);
    else
        releaseMovement();
    if (away < kLookDownWithin) turnToward(eye, at);
}

bool AutoplayBot::explore(Transform& eye) {
    std::vector<Object*> lures = senses_.lures(eye.position());
    if (lures.empty()) return false;
    Vec3 at = lures.front()->transform().position();
    if (lures.front()->getComponent<MonsterTrigger>())
        walkToward(eye, at);  // into the volume
    else
        approach(eye, at);
    return true;
}

/// Reloads; an enemy near enough to strike before the gun is ready is kept in view and
/// backed away from meanwhile.
void AutoplayBot::reload(Transform& eye, const Sighting* threat) {
    doing("reload");
    press("Fire", false);
    press("Reload", engine().time().frameCount % 2 == 0);
    releaseMovement();
    if (!threat || threat->distance > kTooCloseToReload) return;
    turnToward(eye, threat->chest);
    press("Back", true);
}

/// The zoom input toggles on a tap, so the bot taps it whenever what it sees (the scope, or
/// the narrower view down the sights) differs from what it wants.
void AutoplayBot::zoom(Transform& eye, bool wanted) {
    sinceZoomTap_ += engine().time().deltaTime;
    bool tapNow = senses_.zoomedIn(eye.object()) != wanted && sinceZoomTap_ > kZoomTapEvery;
    if (tapNow) sinceZoomTap_ = 0;
    press("Zoom", tapNow);
}

void AutoplayBot::fight(Transform& eye, const Sighting& target) {
    doing("fight");
    // Long shots are aimed: through the scope, or down the sights of a gun without one.
    zoom(eye, target.distance > kHipFireRange);
    bool zoomed = senses_.zoomedIn(eye.object());
    bool headShot = target.distance < (zoomed ? kHeadShotRange * 2 : kHeadShotRange);
    float off = turnToward(eye, headShot ? target.head : target.chest);
    noteReach(*target.body);
    aimingAt_ = target.body;
    float allowed = std::max(0.25f, math::degrees(std::atan(kTargetRadius / target.distance)));

    releaseMovement();
    press("Back", target.distance < kArmsLength);
    bool inReach = target.distance <= kHipFireRange || zoomed;
    // A fresh press for every shot, which every fire mode accepts; only once the aim has
    // stopped swinging.
    bool steady = std::abs(off - lastOff_) < allowed * 0.5f;
    lastOff_ = off;
    bool clear = !botThreats::hostageInLineOfFire(engine(), eye.position(),
                                                  headShot ? target.head : target.chest);
    firing_ = inReach && steady && clear && off < allowed && !firing_;
    press("Left", !clear);  // a step aside opens another line past the hostage
    press("Fire", firing_);
}

void AutoplayBot::pursue(Transform& eye, const BotObjectiveSense::Job& job) {
    using Kind = BotObjectiveSense::Job::Kind;
    doing("objective");
    if (engine().time().frameCount % 60 == 0)
        log::debug("bot: objective ", static_cast<int>(job.kind), " ",
                   job.object ? job.object->name() : std::string("none"), " d=", job.distance);
    if (job.kind == Kind::Shoot)
        return fight(eye, {job.object, job.point, job.point,
                           glm::distance(job.point, eye.position()), true});
    if (job.kind == Kind::WalkTo) return walkToward(eye, job.point);
    releaseMovement();
    turnToward(eye, job.point);
}

/// The view turns only so far from the level's heading: an enemy it keeps turning toward
/// while the view stays put is out of reach for a while, and the bot looks for another.
void AutoplayBot::noteReach(const Object& target) {
    if (blockedFor_ > kGiveUpTurning)
        outOfReachUntil_[&target] = engine().time().time + kOutOfReachFor;
}

/// The nearest enemy in sight and within the view's reach whose line of fire spares the
/// hostages; the one it is aiming at keeps its place unless another is much nearer, so the
/// aim does not swing between two. When every such line passes a hostage, the nearest of
/// them, for the fight to step aside from.
const Sighting* AutoplayBot::reachable(const Vec3& eye, const std::vector<Sighting>& enemies) {
    if (const Sighting* bomber = botThreats::urgentBomber(enemies)) return bomber;
    double now = engine().time().time;
    const Sighting *nearest = nullptr, *overHostage = nullptr;
    for (const Sighting& s : enemies) {
        if (!s.visible) break;
        auto it = outOfReachUntil_.find(s.body);
        if (it != outOfReachUntil_.end() && it->second >= now) continue;
        if (botThreats::hostageInLineOfFire(engine(), eye, s.chest)) {
            if (!overHostage) overHostage = &s;
            continue;
        }
        if (!nearest) nearest = &s;
        if (s.body == aimingAt_ && s.distance < nearest->distance * kStickiness) return &s;
    }
    return nearest ? nearest : overHostage;
}

/// Once a second, at debug level: what the bot sees and does, to tell why a run went wrong.
void AutoplayBot::report(Transform& eye, int rounds, int spare,
                         const std::vector<Sighting>& enemies, const Sighting* target) {
    if (engine().time().frameCount % 60 != 0) return;
    Vec3 at = eye.position();
    log::debug("bot: t=", engine().time().time, " at=(", at.x, ", ", at.z, ") ammo=", rounds, "/",
               spare, " enemies=", enemies.size(),
               " target=", target ? target->body->name() : std::string("none"),
               " d=", target ? target->distance : 0.0f, " zoomed=", senses_.zoomedIn(eye.object()),
               " health=", senses_.health(), " doing=", doing_);
}

void AutoplayBot::play(Transform& eye) {
    int rounds = senses_.roundsInMagazine();
    int spare = senses_.spareRounds();
    const std::vector<Sighting>& enemies = senses_.enemies(eye.position());
    const Sighting* target = reachable(eye.position(), enemies);
    report(eye, rounds, spare, enemies, target);
    if (rounds > 0 || spare > 0) gunsTried_ = 0;

    if (rounds == 0 && spare > 0) return reload(eye, target);
    press("Reload", false);
    if (rounds == 0 && spare == 0) return outOfRounds(eye, target);
    if (auto out = objectives_.hazard(eye.position())) {
        doing("leave a hazard");
        return walkToward(eye, out->point);
    }
    if (target && closeIn(eye, *target, enemies)) return;
    if (target) return fight(eye, *target);
    if (senses_.health() < kLowHealth && collect(eye, "Health")) return doing("fetch first aid");
    press("Fire", false);
    zoom(eye, false);
    if (rounds > 0 && rounds <= 2 && spare > 0) return reload(eye, nullptr);
    if (auto job = objectives_.next(eye.position())) return pursue(eye, *job);
    if (!enemies.empty()) {
        doing("hunt an enemy out of sight");
        return walkToward(eye, enemies.front().body->transform().position());
    }
    if (explore(eye)) return doing("explore");
    doing("nothing to do: no enemy, objective or lure left");
    releaseMovement();
}

/// The gun in hand is empty: a player lowers the sights and draws the other gun; with every
/// gun empty, fetches a box lying near, else buys rounds with the HUD's AMMO button while the
/// cash lasts, else walks to the nearest box anywhere. With none of these, it backs away.
void AutoplayBot::outOfRounds(Transform& eye, const Sighting* target) {
    press("Fire", false);
    zoom(eye, false);
    double now = engine().time().time;
    if (now > everyGunEmptyUntil_ && gunsTried_ >= kGunsToTry) {
        everyGunEmptyUntil_ = now + kRecheckGunsAfter;
        gunsTried_ = 0;
    }
    bool threatened = target && target->distance < kTooCloseToReload;
    Object* switchGun = senses_.switchGunButton();
    if (now > everyGunEmptyUntil_ && switchGun) {
        doing("switch gun");
        releaseMovement();
        if (threatened) {
            turnToward(eye, target->chest);
            press("Back", true);
        }
        // A drawn gun shows its rounds after a moment; the sights come down first.
        if (now - lastGunSwitch_ > kGunSwitchSettles && !senses_.zoomedIn(eye.object())) {
            if (tap(*switchGun)) {
                lastGunSwitch_ = now;
                ++gunsTried_;
            }
        }
        return;
    }
    std::vector<Object*> boxes = senses_.pickups(eye.position(), "Ammo");
    bool boxNear = !boxes.empty() &&
                   math::groundDistance(boxes.front()->transform().position(), eye.position()) <
                       kBoxNear;
    if (boxNear && !threatened && collect(eye, "Ammo")) return doing("fetch ammunition");
    if (senses_.cash() >= kRoundsPrice) {
        if (Object* button = senses_.ammoShopButton()) {
            doing("buy ammunition");
            releaseMovement();
            tap(*button);
            return;
        }
    }
    if (collect(eye, "Ammo")) return doing("fetch ammunition");
    doing("nothing to do: out of rounds, no cash, no ammunition box");
    releaseMovement();
    if (!target) return;
    turnToward(eye, target->chest);
    press("Back", threatened);
}

/// The ammunition window freezes the game while it is open: one purchase, then it closes;
/// a not-enough-cash answer is closed as well.
bool AutoplayBot::shop() {
    Object* buy = senses_.ammoOfferBuy();
    Object* next = senses_.lackOfCashClose();
    if (!next && buy) next = boughtInWindow_ ? senses_.ammoOfferClose() : buy;
    if (!buy) boughtInWindow_ = false;
    if (!next) return false;
    if (tap(*next) && next == buy) boughtInWindow_ = true;
    return true;
}

/// An enemy it has long shot at from afar that comes no nearer (at the fog's edge, or out
/// of the gun's reach) is walked toward, while no other enemy comes near, until it is within
/// a sure shot, as a player would go after it.
bool AutoplayBot::closeIn(Transform& eye, const Sighting& target,
                          const std::vector<Sighting>& enemies) {
    double now = engine().time().time;
    if (target.body != engaged_) {
        engaged_ = target.body;
        engagedSince_ = now;
        engagedAt_ = target.distance;
        closing_ = false;
    }
    bool otherNear = std::any_of(enemies.begin(), enemies.end(), [&](const Sighting& s) {
        return s.body != target.body && s.distance < kCloseInBeyond;
    });
    bool comesNoNearer = target.distance > engagedAt_ - kComesNearer;
    if (!closing_ && !otherNear && comesNoNearer && now - engagedSince_ > kShootFarFor &&
        target.distance > kCloseInBeyond)
        closing_ = true;
    if (closing_ && (otherNear || target.distance < kCloseInTo)) {
        closing_ = false;
        engagedSince_ = now;
        engagedAt_ = target.distance;
    }
    if (!closing_) return false;
    doing("close in on a far enemy");
    press("Fire", false);
    zoom(eye, false);
    walkToward(eye, target.body->transform().position());
    return true;
}

void AutoplayBot::doing(std::string_view what) {
    if (what != doing_ && what.starts_with("nothing to do")) log::debug("bot: ", what);
    doing_ = what;
}

void AutoplayBot::onEvents() {
    ++sinceTap_;
    if (!engine().scenes().active() || engine().scenes().activeName() != "mission") return;
    if (Object* skip = senses_.skipButton()) {
        tap(*skip);
        return;
    }
    if (senses_.briefingShown()) return;  // the briefing is being typed
    if (shop()) return;
    Object* eye = senses_.eye();
    if (!eye || !engine().service<InputService>()) return;
    play(eye->transform());
}

}  // namespace velkrin
