#include "mission/EndCutSceneCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "enemies/EnemyLife.h"
#include "mission/GP_manager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/Ease.h"

namespace velkrin {

namespace {
constexpr int kWorldLayer = 0;
/// How far in front of a wall the view stops.
constexpr float kWallMargin = 0.4f;
/// How far below the point of the last kill the ground is looked for.
constexpr float kGroundSearch = 6;
/// The bearings tried round the spot, nearest the player's side first, and how many moments
/// of the circle each is judged at.
constexpr int kBearings = 24;
constexpr int kMoments = 4;
/// Enemies farther than this are lost in the fog of every level.
constexpr float kEnemySightRange = 90;

std::vector<Object*> enemiesStanding(Engine& engine) {
    std::vector<Object*> found;
    if (!engine.scenes().active()) return found;
    for (auto& o : engine.scenes().active()->objects())
        if (o->activeInHierarchy() && !o->destroyed() && stillStanding(*o)) found.push_back(o.get());
    return found;
}
}  // namespace

void EndCutSceneCamera::onEnable() {
    if (Object* manager = engine().find("GP_Manager"))
        if (auto* gp = manager->getComponent<GP_manager>()) pivot_ = gp->lastKillPoint;
    // The shot met the enemy standing; the body lies on the ground below.
    if (auto ground = engine().service<PhysicsWorld>()->raycast(
            pivot_ + Vec3(0, 0.1f, 0), -math::kUp, kGroundSearch, layers::bit(kWorldLayer),
            QueryTriggers::Ignore))
        pivot_ = ground->point;
    holdEnemiesStill();
    Vec3 from = transform().position();
    if (Object* cam = engine().findIncludingInactive("Main Camera")) from = cam->transform().position();
    Vec3 offset = from - pivot_;
    radius_ = std::clamp(std::hypot(offset.x, offset.z), minimumRadius, maximumRadius);
    height_ = std::clamp(offset.y, minimumHeight, maximumHeight);
    bearing_ = clearBearing(math::degrees(std::atan2(offset.x, offset.z)));
    elapsed_ = 0;
    // The cut hides it: whoever would still walk into this circle's shot is gone from it.
    for (Object* enemy : enemiesStanding(engine()))
        if (inShot(*enemy, bearing_)) enemy->setActive(false);
    place();
}

void EndCutSceneCamera::lateUpdate() {
    float dt = engine().time().unscaledDeltaTime;
    bearing_ += degreesPerSecond * dt;
    elapsed_ += dt;
    place();
}

// The mission is won: what still stands stops where it is, so nothing walks into the shot.
void EndCutSceneCamera::holdEnemiesStill() const {
    for (Object* enemy : enemiesStanding(engine())) {
        if (auto* agent = enemy->getComponent<NavAgent>()) {
            agent->resetPath();
            agent->setEnabled(false);
        }
        // Its minds (the chase, the attack, the walk) rest; its body and animator stay.
        for (Behaviour* mind : enemy->getComponents<Behaviour>()) mind->setEnabled(false);
        if (auto* animator = enemy->getComponentInChildren<Animator>())
            for (const char* idle : {"Idle", "idle"})
                if (animator->hasState(idle)) {
                    animator->play(idle);
                    break;
                }
    }
}

Vec3 EndCutSceneCamera::lookPoint() const {
    Vec3 spot = pivot_ + Vec3(0, lookHeight, 0);
    if (const Object* s = subject.get()) return (spot + s->transform().position()) * 0.5f;
    return spot;
}

Vec3 EndCutSceneCamera::eyeAt(float bearing, float seconds) const {
    float b = math::radians(bearing);
    float away = evaluateEase(Ease::InOutCubic, pullAwaySeconds > 0 ? seconds / pullAwaySeconds : 1);
    float radius = radius_ + pullAwayDistance * away;
    return pivot_ + Vec3(std::sin(b) * radius, height_ + pullAwayRise * away, std::cos(b) * radius);
}

// How much of the circle from `bearing` has a wall between the view and the spot, over the
// seconds before the result panel.
float EndCutSceneCamera::shotCost(float bearing) const {
    auto* physics = engine().service<PhysicsWorld>();
    if (!physics) return 0;
    Vec3 target = pivot_ + Vec3(0, lookHeight, 0);
    float cost = 0;
    for (int m = 0; m < kMoments; ++m) {
        float t = pullAwaySeconds * float(m) / float(kMoments - 1);
        Vec3 eye = eyeAt(bearing + degreesPerSecond * t, t);
        if (auto wall = physics->linecast(target, eye, layers::bit(kWorldLayer), QueryTriggers::Ignore))
            cost += 1 - wall->distance / std::max(glm::distance(target, eye), 1e-3f);
    }
    return cost;
}

bool EndCutSceneCamera::inView(const Object& enemy, const Vec3& eye, const Vec3& target) const {
    Vec3 to = enemy.transform().position() + Vec3(0, 1, 0) - eye;
    float d = glm::length(to);
    if (d > kEnemySightRange || d < 1e-3f) return false;
    return glm::dot(glm::normalize(target - eye), to / d) > std::cos(math::radians(keepOutAngle));
}

bool EndCutSceneCamera::inShot(const Object& enemy, float bearing) const {
    Vec3 target = pivot_ + Vec3(0, lookHeight, 0);
    for (int m = 0; m < kMoments; ++m) {
        float t = pullAwaySeconds * float(m) / float(kMoments - 1);
        if (inView(enemy, eyeAt(bearing + degreesPerSecond * t, t), target)) return true;
    }
    return false;
}

float EndCutSceneCamera::clearBearing(float preferred) const {
    float best = preferred, bestCost = shotCost(preferred);
    for (int i = 1; i < kBearings && bestCost > 0; ++i) {
        // Nearest to the player's side first, alternating left and right.
        float step = 360.0f / kBearings * float((i + 1) / 2) * (i % 2 ? 1.0f : -1.0f);
        float cost = shotCost(preferred + step);
        if (cost < bestCost) {
            best = preferred + step;
            bestCost = cost;
        }
    }
    return best;
}

void EndCutSceneCamera::place() {
    Vec3 target = lookPoint();
    Vec3 wanted = eyeAt(bearing_, elapsed_);
    Vec3 spot = pivot_ + Vec3(0, lookHeight, 0);
    if (auto* physics = engine().service<PhysicsWorld>())
        if (auto wall = physics->linecast(spot, wanted, layers::bit(kWorldLayer), QueryTriggers::Ignore)) {
            Vec3 back = glm::normalize(spot - wanted);
            wanted = wall->point + back * kWallMargin;
        }
    transform().setPosition(wanted);
    transform().lookAt(target);
}

}  // namespace velkrin
