#include "platform/nav/NavigationService.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/detail/CrowdSetup.h"
#include "platform/nav/detail/NavMeshNative.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace velkrin {

namespace nav_detail {
struct CrowdFree {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};
struct CrowdNative {
    std::unique_ptr<dtCrowd, CrowdFree> crowd;
};
}  // namespace nav_detail

using nav_detail::CrowdNative;

namespace {

using nav_detail::kMaxCrowdAgentRadius;
constexpr float kArrivalDistance = 0.1f;  // closer than this to the end counts as there
constexpr float kMovedDistance = 0.01f;   // an object moved farther than this was put elsewhere
constexpr float kCollisionRangePerRadius = 12;  // how far an agent in the open looks for others
// Agents this far apart touch; one slowed to a crawl (below this share of its speed) stops
// as far apart as the crawl gap behind one that stands at its goal.
constexpr float kContactGap = 0.15f, kCrawlGap = 1, kCrawlShare = 0.5f;
constexpr float kSameGoal = 1;  // goals this close are one

Vec3 placementExtents(const NavAgent& a) {
    float across = std::max(1.0f, 2 * a.radius());
    return {across, a.height(), across};
}

Vec3 destinationExtents(const NavAgent& a) {
    float across = std::max(2.0f, 4 * a.radius());
    return {across, std::max(4.0f, 2 * a.height()), across};
}

// An agent with nowhere to go, or halted or waiting on its way, keeps still and is steered
// around by the others: only one walking samples velocities to avoid them (the crowd's
// dearest work, and what grows with a crowd pressing round the player). One halted or
// waiting has no path to shorten either: it only gets pushed aside.
dtCrowdAgentParams agentParams(NavAgent& a, bool walking, bool waiting) {
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = a.radius();
    p.height = a.height();
    p.maxAcceleration = a.acceleration();
    p.maxSpeed = a.isStopped() || waiting ? 0 : a.speed();
    p.collisionQueryRange = a.radius() * kCollisionRangePerRadius;
    p.pathOptimizationRange = a.radius() * 30;
    bool steers = walking && p.maxSpeed > 0;
    p.updateFlags = (p.maxSpeed > 0 ? DT_CROWD_SEPARATION : 0) |
                    (steers ? DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                                  DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE
                            : 0);
    p.separationWeight = 2;
    p.userData = &a;
    return p;
}

// An avoidance obstacle is a crowd member that never moves by itself.
dtCrowdAgentParams obstacleParams(NavObstacle& o) {
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    Vec3 size = o.size() * o.transform().lossyScale();
    p.radius = std::min(kMaxCrowdAgentRadius, 0.5f * std::max(size.x, size.z));
    p.height = size.y;
    p.collisionQueryRange = p.radius * 4;
    p.pathOptimizationRange = p.radius * 4;
    p.userData = &o;
    return p;
}

Vec3 obstaclePosition(const NavObstacle& o) {
    Vec3 c = o.transform().transformPoint(o.center());
    return {c.x, c.y - 0.5f * o.size().y * o.transform().lossyScale().y, c.z};
}

constexpr float kAtGoal = 3;  // halted this close to its goal, an agent stands at it
constexpr float kPi = 3.14159265f, kTwoPi = 2 * kPi;

}  // namespace

// Arrived, or halted on its way close to its goal (a zombie biting the player).
bool NavigationService::standsAtGoal(const NavAgent& a) const {
    if (!a.arrived_ && !(a.moving_ && a.stopped_)) return false;
    const float* at = crowd_->crowd->getAgent(a.crowdIndex_)->npos;
    return math::groundDistance(Vec3(at[0], at[1], at[2]), a.destination_) <= kAtGoal;
}

namespace {

float remainingAlong(const dtCrowdAgent& ag) {
    float d = 0;
    const float* from = ag.npos;
    for (int i = 0; i < ag.ncorners; ++i) {
        d += dtVdist(from, &ag.cornerVerts[i * 3]);
        from = &ag.cornerVerts[i * 3];
    }
    bool endInSight = ag.ncorners > 0 && (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END);
    return endInSight ? d : d + dtVdist(from, ag.targetPos);
}

// Agents stand upright: only their yaw follows the walking direction.
void turnToward(Transform& t, const Vec3& velocity, float degreesPerSecond, float dt) {
    Vec3 flat(velocity.x, 0, velocity.z);
    if (glm::length(flat) < 0.1f) return;
    Vec3 facing = t.forward();
    float current = math::degrees(std::atan2(facing.x, facing.z));  // +z forward, +x right
    float target = math::degrees(std::atan2(flat.x, flat.z));
    float step = degreesPerSecond * dt;
    float delta = std::clamp(math::deltaAngle(current, target), -step, step);
    t.setRotation(math::angleAxis(current + delta, math::kUp));
}

}  // namespace

NavigationService::NavigationService(Engine& engine)
    : EngineService(engine),
      crowd_(std::make_unique<CrowdNative>()),
      crowdCapacity_(nav_detail::kFirstCrowdCapacity) {}

NavigationService::~NavigationService() = default;

// ---- baking ---------------------------------------------------------------------------

bool NavigationService::bake(const TriangleMesh& geometry, const NavMeshSettings& settings) {
    // A scene loading in the background bakes before the old one goes: the mesh belongs
    // to the scene being built.
    Scene* building = engine().buildTarget();
    bakedFor_ = building ? building : engine().scenes().active();
    NavMeshSettings recipe = settings;
    if (recipe.cacheFolder.empty()) recipe.cacheFolder = cacheFolder_;
    bool ok = navMesh_.bake(geometry, recipe);
    if (!ok)
        log::warn("navigation: the level has no walkable surface (", geometry.triangleCount(),
                  " triangles); agents will stand still");
    refreshCarves();
    rebuildCrowd();
    return ok;
}

bool NavigationService::bakeScene(const NavMeshSettings& settings, LayerMask layers) {
    return bake(collectStaticGeometry(layers), settings);
}

TriangleMesh NavigationService::collectStaticGeometry(LayerMask layerMask) const {
    TriangleMesh out;
    std::vector<Scene*> scenes{&engine().scenes().persistent()};
    Scene* level = engine().buildTarget() ? engine().buildTarget() : engine().scenes().active();
    if (level) scenes.push_back(level);
    for (Scene* scene : scenes)
        for (auto& o : scene->objects()) {
            if (!o->activeInHierarchy() || o->destroyed()) continue;
            if (!layers::contains(layerMask, o->layer())) continue;
            if (auto* rb = o->getComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) continue;
            const Mat4& toWorld = o->transform().localToWorld();
            for (auto* box : o->getComponents<BoxCollider>())
                if (box->isActiveAndEnabled() && !box->isTrigger())
                    out.addBox(glm::translate(toWorld, box->center()), box->size() * 0.5f);
            for (auto* mesh : o->getComponents<MeshCollider>())
                if (mesh->isActiveAndEnabled() && !mesh->isTrigger() && mesh->mesh())
                    out.append(*mesh->mesh(), glm::translate(toWorld, mesh->center()));
        }
    return out;
}

std::optional<Vec3> NavigationService::samplePosition(const Vec3& point, float maxDistance) const {
    auto found = navMesh_.nearestPoint(point, Vec3(maxDistance));
    if (found && glm::distance(*found, point) > maxDistance) return std::nullopt;
    return found;
}

void NavigationService::onSceneUnloading(Scene& scene) {
    if (&scene != bakedFor_) return;
    bakedFor_ = nullptr;
    navMesh_.clear();
    rebuildCrowd();
}

// ---- the crowd ------------------------------------------------------------------------

void NavigationService::rebuildCrowd() {
    for (NavAgent* a : agents_) {
        a->crowdIndex_ = a->waitsBehind_ = -1;
        a->walksRound_ = false;
    }
    for (NavObstacle* o : obstacles_) o->crowdIndex_ = -1;
    crowd_->crowd.reset();
    if (navMesh_.empty()) return;
    crowd_->crowd.reset(dtAllocCrowd());
    nav_detail::setUpCrowd(*crowd_->crowd, navMesh_.native().mesh.get(), crowdCapacity_);
    for (NavObstacle* o : obstacles_) placeObstacle(*o);
    for (NavAgent* a : agents_) {
        a->offMeshReported_ = false;
        placeAgent(*a);
    }
}

void NavigationService::placeAgent(NavAgent& a) {
    if (a.crowdIndex_ >= 0) return;  // a crowd grown meanwhile placed it already
    const std::string& name = a.object().name();
    Vec3 at = a.transform().position();
    auto spot = navMesh_.nearestPoint(at, placementExtents(a));
    if (!spot || !crowd_->crowd) {
        if (!a.offMeshReported_)
            log::warn("navigation: agent \"", name, "\" at (", at.x, ", ", at.y, ", ", at.z,
                      navMesh_.empty() ? ") has no navmesh" : ") is off the navmesh",
                      "; it stands still");
        a.offMeshReported_ = true;
        return;
    }
    if (crowdFull()) {
        // A level that needs more agents than the crowd holds gets a crowd twice as large;
        // those in it are put back where they stand and walk on to where they were going.
        crowdCapacity_ *= 2;
        log::info("navigation: the crowd now holds ", crowdCapacity_, " agents");
        rebuildCrowd();
        return;  // the rebuild placed this agent too
    }
    dtCrowdAgentParams params = agentParams(a, a.moving_, a.waitsBehind_ >= 0);
    a.crowdIndex_ = crowd_->crowd->addAgent(&spot->x, &params);
    if (a.crowdIndex_ < 0) return;  // bad parameters: the crowd had room
    a.syncedVersion_ = a.transform().version();
    if (a.moving_) setDestination(a, a.destination_);
}

bool NavigationService::crowdFull() const {
    int placed = 0;
    for (const NavAgent* a : agents_) placed += a->crowdIndex_ >= 0 ? 1 : 0;
    for (const NavObstacle* o : obstacles_) placed += o->crowdIndex_ >= 0 ? 1 : 0;
    return placed >= crowd_->crowd->getAgentCount();
}

void NavigationService::removeFromCrowd(NavAgent& a) {
    if (a.crowdIndex_ >= 0 && crowd_->crowd) crowd_->crowd->removeAgent(a.crowdIndex_);
    a.crowdIndex_ = -1;
    a.waitsBehind_ = -1;
    a.walksRound_ = false;
}

void NavigationService::agentEnabled(NavAgent& a) {
    if (std::find(agents_.begin(), agents_.end(), &a) == agents_.end()) agents_.push_back(&a);
    placeAgent(a);
}

void NavigationService::agentDisabled(NavAgent& a) {
    removeFromCrowd(a);
    std::erase(agents_, &a);
}

void NavigationService::agentChanged(NavAgent& a) {
    if (a.crowdIndex_ < 0) return;
    dtCrowdAgentParams params = agentParams(a, a.moving_, a.waitsBehind_ >= 0);
    crowd_->crowd->updateAgentParameters(a.crowdIndex_, &params);
}

void NavigationService::setWalking(NavAgent& a, bool walking) {
    if (a.moving_ == walking) return;
    a.moving_ = walking;
    agentChanged(a);
}

bool NavigationService::setDestination(NavAgent& a, const Vec3& target) {
    if (a.crowdIndex_ < 0) {
        // Said once: a hunter asks for its way every few tenths of a second.
        if (!a.offMeshReported_)
            log::warn("navigation: agent \"", a.object().name(),
                      "\" cannot walk: it is not on a navmesh");
        a.offMeshReported_ = true;
        return false;
    }
    // One waiting behind others at its goal, or walking round them, keeps its path while the
    // goal stays put: asked again (a hunter asks every few tenths of a second) it would only
    // be planned anew.
    bool queued = a.waitsBehind_ >= 0 || a.walksRound_;
    if (queued && glm::distance(target, a.destination_) <= kSameGoal) return true;
    auto spot = requestTarget(a, target);
    if (!spot) return false;
    a.destination_ = *spot;
    a.walksRound_ = false;
    a.arrived_ = false;
    setWalking(a, true);
    a.pathPending_ = true;
    a.hasPath_ = false;
    a.remainingDistance_ = std::numeric_limits<float>::infinity();
    return true;
}

// The crowd walks the agent to the point of the navmesh nearest `target`; that point.
std::optional<Vec3> NavigationService::requestTarget(NavAgent& a, const Vec3& target) {
    auto& native = navMesh_.native();
    dtPolyRef ref = 0;
    Vec3 spot;
    Vec3 extents = destinationExtents(a);
    native.query->findNearestPoly(&target.x, &extents.x, &native.filter, &ref, &spot.x);
    if (!ref) return std::nullopt;
    crowd_->crowd->requestMoveTarget(a.crowdIndex_, ref, &spot.x);
    return spot;
}

void NavigationService::resetPath(NavAgent& a) {
    if (a.crowdIndex_ >= 0) crowd_->crowd->resetMoveTarget(a.crowdIndex_);
    a.walksRound_ = false;
    setWalking(a, false);
    a.pathPending_ = a.hasPath_ = a.arrived_ = false;
}

bool NavigationService::warp(NavAgent& a, const Vec3& position) {
    auto spot = navMesh_.nearestPoint(position, placementExtents(a));
    if (!spot || !crowd_->crowd) return false;
    removeFromCrowd(a);
    a.transform().setPosition(*spot);
    placeAgent(a);
    return a.crowdIndex_ >= 0;
}

void NavigationService::placeObstacle(NavObstacle& o) {
    o.syncedVersion_ = o.transform().version();
    if (o.carving_) {
        carvesDirty_ = true;
        return;
    }
    if (!crowd_->crowd) return;
    Vec3 at = obstaclePosition(o);
    dtCrowdAgentParams params = obstacleParams(o);
    o.crowdIndex_ = crowd_->crowd->addAgent(&at.x, &params);
}

void NavigationService::removeFromCrowd(NavObstacle& o) {
    if (o.crowdIndex_ >= 0 && crowd_->crowd) crowd_->crowd->removeAgent(o.crowdIndex_);
    o.crowdIndex_ = -1;
}

void NavigationService::obstacleEnabled(NavObstacle& o) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &o) == obstacles_.end())
        obstacles_.push_back(&o);
    placeObstacle(o);
}

void NavigationService::obstacleDisabled(NavObstacle& o) {
    removeFromCrowd(o);
    std::erase(obstacles_, &o);
    if (o.carving_) carvesDirty_ = true;
}

void NavigationService::obstacleChanged(NavObstacle& o) {
    removeFromCrowd(o);
    carvesDirty_ = true;  // it may have stopped or started carving
    placeObstacle(o);
}

void NavigationService::refreshCarves() {
    std::vector<NavCarve> carves;
    for (NavObstacle* o : obstacles_) {
        if (!o->carving_) continue;
        const Transform& t = o->transform();
        NavCarve c;
        c.center = t.transformPoint(o->center());
        c.halfExtents = 0.5f * o->size() * t.lossyScale();
        c.yawDegrees = t.eulerAngles().y;
        carves.push_back(c);
    }
    navMesh_.setCarves(std::move(carves));
    carvesDirty_ = false;
}

// ---- the frame ------------------------------------------------------------------------

void NavigationService::onAnimate() {
    float dt = engine().time().deltaTime;
    if (dt > 0) updateCrowd(dt);
}

void NavigationService::updateCrowd(float dt) {
    syncInbound();
    if (carvesDirty_) refreshCarves();
    if (!crowd_->crowd) return;
    separateCoincident();
    queueBehindStanding();
    fitToThrong();
    crowd_->crowd->update(dt, nullptr);
    syncOutbound(dt);
}

// An agent that has walked up against one standing at the same goal (or queueing for it)
// waits behind it rather than pressing on, as long as those standing round the goal leave
// no gap it fits through: a throng round a standing player fills in from the front and
// stands, instead of every one of its agents pushing and steering each frame, while one in
// single file behind another walks round it to the player. It walks on once nothing
// standing bars its way (the one in front walked off or fell) or a gap opens. One halted
// farther out on its way is steered round as before.
void NavigationService::queueBehindStanding() {
    std::vector<StandingGoal>& standing = standingScratch_;
    standing.assign(static_cast<size_t>(crowd_->crowd->getAgentCount()), StandingGoal{});
    for (NavAgent* a : agents_)
        if (a->crowdIndex_ >= 0 && (a->waitsBehind_ >= 0 || standsAtGoal(*a)))
            standing[a->crowdIndex_] = {true, a->destination_};
    measureRooms();
    for (NavAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        int behind = a->moving_ && !a->stopped_ ? whoBars(*a) : -1;
        if (behind >= 0 && walkRound(*a, behind)) behind = -1;
        if (behind >= 0 && a->walksRound_) headForGoal(*a);
        bool changed = (behind >= 0) != (a->waitsBehind_ >= 0);
        a->waitsBehind_ = behind;
        if (changed) agentChanged(*a);
    }
}

// Gathers the front rank round each goal and finds the widest gap between neighbours of the
// rank whose middle lies on the navmesh (a rank against a wall leaves none there): the room
// an agent finds there is that gap less the two neighbours' radii. An agent walks in through
// room a little wider than itself, so a rank packed as tightly as agents keep apart has none.
void NavigationService::measureRooms() {
    dtCrowd& crowd = *crowd_->crowd;
    for (size_t i = 0; i < rankCount_; ++i) ranks_[i].members.clear();
    rankCount_ = 0;
    for (NavAgent* a : agents_) {
        if (a->crowdIndex_ < 0 || a->waitsBehind_ >= 0 || !standsAtGoal(*a)) continue;
        size_t r = 0;
        while (r < rankCount_ && glm::distance(ranks_[r].goal, a->destination_) > kSameGoal) ++r;
        if (r == rankCount_) {
            if (rankCount_ == ranks_.size()) ranks_.emplace_back();
            ranks_[rankCount_++].goal = a->destination_;
        }
        const float* at = crowd.getAgent(a->crowdIndex_)->npos;
        float dx = at[0] - ranks_[r].goal.x, dz = at[2] - ranks_[r].goal.z;
        ranks_[r].members.push_back(
            {std::atan2(dz, dx), std::sqrt(dx * dx + dz * dz), a->radius()});
    }
    for (size_t r = 0; r < rankCount_; ++r) {
        FrontRank& rank = ranks_[r];
        std::vector<RankMember>& m = rank.members;
        std::sort(m.begin(), m.end(),
                  [](const RankMember& a, const RankMember& b) { return a.angle < b.angle; });
        rank.room = 0;
        float narrowest = m[0].radius;  // the room one as wide as its narrowest member needs
        for (const RankMember& member : m) narrowest = std::min(narrowest, member.radius);
        const float needed = 2 * (narrowest + kContactGap);
        for (size_t i = 0; i < m.size(); ++i) {
            const RankMember& from = m[i];
            const RankMember& to = m[(i + 1) % m.size()];
            float spread = arcAfter(m, i);
            float across = 0.5f * (from.distance + to.distance);
            float chord = spread >= kPi ? 2 * across : 2 * across * std::sin(0.5f * spread);
            float room = chord - from.radius - to.radius;
            if (room < needed || room <= rank.room) continue;
            float middle = from.angle + 0.5f * spread;
            Vec3 spot = rank.goal + Vec3(across * std::cos(middle), 0, across * std::sin(middle));
            float reach = std::max(from.radius, to.radius);
            auto onMesh = navMesh_.nearestPoint(spot, Vec3(reach, kAtGoal, reach));
            if (onMesh && math::groundDistance(*onMesh, spot) < reach) rank.room = room;
        }
    }
}

// The angle from member `i` of a rank (sorted by bearing) round to the next one.
float NavigationService::arcAfter(const std::vector<RankMember>& rank, size_t i) {
    return i + 1 == rank.size() ? rank[0].angle + kTwoPi - rank[i].angle
                                : rank[i + 1].angle - rank[i].angle;
}

const NavigationService::FrontRank* NavigationService::rankAt(const Vec3& goal) const {
    for (size_t r = 0; r < rankCount_; ++r)
        if (glm::distance(ranks_[r].goal, goal) <= kSameGoal) return &ranks_[r];
    return nullptr;
}

// One barred on its way (by the one in crowd slot `barrier`) by those standing at its goal,
// while their front rank leaves room for it, walks round them to the free place of the rank
// nearest to it (straight at the goal its steering would only creep along the rank); one
// already on its way round looks for another place only once its own is taken. False when
// there is no room: it waits.
bool NavigationService::walkRound(NavAgent& a, int barrier) {
    const FrontRank* rank = rankAt(a.destination_);
    if (!rank) return true;  // nobody stands at the goal any more: it walks on
    if (rank->room < 2 * (a.radius() + kContactGap)) return false;
    if (a.walksRound_) {
        const dtCrowdAgent& other = *crowd_->crowd->getAgent(barrier);
        float taken = other.params.radius + a.radius() + kContactGap;
        Vec3 at(other.npos[0], other.npos[1], other.npos[2]);
        if (math::groundDistance(at, a.roundTo_) > taken) return true;
    }
    auto place = freePlace(*rank, a);
    if (!place || (a.walksRound_ && math::groundDistance(*place, a.roundTo_) < kSameGoal))
        return true;
    if (auto spot = requestTarget(a, *place)) {
        a.roundTo_ = *spot;
        a.walksRound_ = true;
    }
    return true;
}

// The point of the rank's free arcs, on the navmesh, nearest to the agent: where it stands
// among them with a little room to either side.
std::optional<Vec3> NavigationService::freePlace(const FrontRank& rank, const NavAgent& a) const {
    const float* at = crowd_->crowd->getAgent(a.crowdIndex_)->npos;
    const Vec3 from3(at[0], at[1], at[2]);
    const float own = std::atan2(at[2] - rank.goal.z, at[0] - rank.goal.x);
    const std::vector<RankMember>& m = rank.members;
    std::optional<Vec3> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < m.size(); ++i) {
        const RankMember& left = m[i];
        const RankMember& right = m[(i + 1) % m.size()];
        float across = std::max(0.5f * (left.distance + right.distance), 2 * a.radius());
        if (a.stoppingDistance_ > 0) across = std::min(across, a.stoppingDistance_);
        float first = left.angle + (left.radius + a.radius() + kContactGap) / across;
        float last =
            left.angle + arcAfter(m, i) - (right.radius + a.radius() + kContactGap) / across;
        if (last < first) continue;  // no room between these two
        // Its own bearing where that lies on the arc, else the nearer end of the arc.
        float offset = std::fmod(own - first + 2 * kTwoPi, kTwoPi), span = last - first;
        float angle = offset <= span                    ? first + offset
                      : kTwoPi - offset < offset - span ? first
                                                        : last;
        Vec3 place = rank.goal + Vec3(across * std::cos(angle), 0, across * std::sin(angle));
        float distance = math::groundDistance(place, from3);
        if (distance >= bestDistance) continue;
        auto onMesh = navMesh_.nearestPoint(place, Vec3(a.radius(), kAtGoal, a.radius()));
        if (!onMesh || math::groundDistance(*onMesh, place) >= a.radius()) continue;
        best = *onMesh;
        bestDistance = distance;
    }
    return best;
}

// One walking round that has to wait after all, or has come to its place, makes for the
// goal itself again.
void NavigationService::headForGoal(NavAgent& a) {
    a.walksRound_ = false;
    requestTarget(a, a.destination_);
}

// One waiting keeps to the one it waits behind while that one stands in its way; one that
// has slowed to a crawl in front of them (its steering finds no way past) waits a little
// farther back than one that walked right up.
int NavigationService::whoBars(const NavAgent& a) const {
    const dtCrowdAgent& ag = *crowd_->crowd->getAgent(a.crowdIndex_);
    const float* toward = ag.ncorners > 0 ? ag.cornerVerts : ag.targetPos;
    float ahead[3] = {toward[0] - ag.npos[0], 0, toward[2] - ag.npos[2]};
    if (dtVlenSqr(ahead) < 1e-6f) return -1;
    dtVnormalize(ahead);
    if (a.waitsBehind_ >= 0 && bars(ag, ahead, a.waitsBehind_, a.destination_, kCrawlGap))
        return a.waitsBehind_;
    bool crawling = dtVlenSqr(ag.vel) < dtSqr(kCrawlShare * a.speed_);
    for (int i = 0; i < ag.nneis; ++i)
        if (bars(ag, ahead, ag.neis[i].idx, a.destination_, crawling ? kCrawlGap : kContactGap))
            return ag.neis[i].idx;
    return -1;
}

// Whether the crowd member in `slot` stands at `goal` across the strip `ag` would sweep
// walking on, and within `gap` of it.
bool NavigationService::bars(const dtCrowdAgent& ag, const float* ahead, int slot, const Vec3& goal,
                             float gap) const {
    const StandingGoal& s = standingScratch_[slot];
    if (!s.standing || glm::distance(s.goal, goal) > kSameGoal) return false;
    const dtCrowdAgent& other = *crowd_->crowd->getAgent(slot);
    float to[3] = {other.npos[0] - ag.npos[0], 0, other.npos[2] - ag.npos[2]};
    float across = ag.params.radius + other.params.radius, apart = dtVlenSqr(to);
    if (apart > dtSqr(across + gap)) return false;
    float along = dtVdot(to, ahead);
    return along > 0 && apart - along * along < across * across;
}

// An agent pressed in a throng (last frame it had as many neighbours as the crowd keeps)
// steers by its nearest ones only: it looks for them just past the farthest of those (at
// most half its open range) instead of across its whole range, and tries fewer velocities;
// one halted or waiting looks only as far as those that may push it. A throng's thickening
// then costs each of its agents less.
void NavigationService::fitToThrong() {
    constexpr float kRangeMargin = 0.5f;  // far more than two agents close in a frame
    dtCrowd& crowd = *crowd_->crowd;
    for (NavAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = crowd.getEditableAgent(a->crowdIndex_);
        float openRange = kCollisionRangePerRadius * ag->params.radius;
        float touchRange = 2.5f * ag->params.radius;  // enough to be pushed by those it touches
        bool pressed = ag->nneis == DT_CROWDAGENT_MAX_NEIGHBOURS;
        ag->params.collisionQueryRange =
            ag->params.maxSpeed == 0 ? touchRange
            : pressed ? std::clamp(std::sqrt(ag->neis[ag->nneis - 1].dist) + kRangeMargin,
                                   touchRange, 0.5f * openRange)
                      : openRange;
        ag->params.obstacleAvoidanceType =
            pressed ? nav_detail::kThrongSteering : nav_detail::kOpenSteering;
    }
}

// Two agents pressed onto the very same point get no direction to part in (the crowd's
// separation divides by their distance), so they would walk on as one: of each such pair
// the one with the lower crowd slot is parted by a small step, in a direction of its own.
// Only the slots in use are visited, sorted along x, so a pair is found among neighbours
// of that order instead of among every pair of the crowd's slots.
void NavigationService::separateCoincident() {
    constexpr float kSamePoint = 1e-3f, kStep = 0.02f, kGoldenAngle = 2.39996f;
    dtCrowd& crowd = *crowd_->crowd;
    std::vector<SlotAt>& slots = coincidentScratch_;
    slots.clear();
    auto add = [&](int slot) {
        if (slot < 0) return;
        const float* p = crowd.getAgent(slot)->npos;
        slots.push_back({p[0], p[2], slot});
    };
    for (NavAgent* a : agents_) add(a->crowdIndex_);
    for (NavObstacle* o : obstacles_) add(o->crowdIndex_);
    std::sort(slots.begin(), slots.end(),
              [](const SlotAt& a, const SlotAt& b) { return a.x < b.x; });
    std::vector<int>& parted = partedScratch_;
    parted.clear();
    for (size_t i = 0; i < slots.size(); ++i)
        for (size_t j = i + 1; j < slots.size() && slots[j].x - slots[i].x <= kSamePoint; ++j)
            if (std::abs(slots[j].z - slots[i].z) <= kSamePoint &&
                dtSqr(slots[j].x - slots[i].x) + dtSqr(slots[j].z - slots[i].z) <=
                    kSamePoint * kSamePoint)
                parted.push_back(std::min(slots[i].slot, slots[j].slot));
    std::sort(parted.begin(), parted.end());
    parted.erase(std::unique(parted.begin(), parted.end()), parted.end());
    for (int slot : parted) {
        dtCrowdAgent* a = crowd.getEditableAgent(slot);
        float angle = kGoldenAngle * static_cast<float>(slot);
        a->npos[0] += kStep * std::cos(angle);
        a->npos[2] += kStep * std::sin(angle);
    }
}

// Objects moved by someone else: agents are put where their object now is, obstacles
// follow theirs.
void NavigationService::syncInbound() {
    for (NavObstacle* o : obstacles_) {
        unsigned v = o->transform().version();
        if (v == o->syncedVersion_) continue;
        o->syncedVersion_ = v;
        if (o->carving_) carvesDirty_ = true;
        if (o->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(o->crowdIndex_);
        Vec3 at = obstaclePosition(*o);
        dtVcopy(ag->npos, &at.x);
    }
    for (NavAgent* a : agents_) {
        if (a->crowdIndex_ < 0) {
            if (crowd_->crowd) placeAgent(*a);  // it may have been moved onto the mesh
            continue;
        }
        unsigned v = a->transform().version();
        if (v == a->syncedVersion_) continue;
        a->syncedVersion_ = v;
        // Turning the object (an AI facing its target) keeps the agent on its path.
        const float* at = crowd_->crowd->getAgent(a->crowdIndex_)->npos;
        Vec3 now = a->transform().position();
        if (glm::distance(now, Vec3(at[0], at[1], at[2])) > kMovedDistance) warp(*a, now);
    }
}

void NavigationService::syncOutbound(float dt) {
    for (NavObstacle* o : obstacles_) {
        if (o->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(o->crowdIndex_);
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
    }
    for (NavAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        const dtCrowdAgent* ag = crowd_->crowd->getAgent(a->crowdIndex_);
        Transform& t = a->transform();
        t.setPosition(Vec3(ag->npos[0], ag->npos[1], ag->npos[2]));
        a->velocity_ = Vec3(ag->vel[0], ag->vel[1], ag->vel[2]);
        if (a->updateRotation_) turnToward(t, a->velocity_, a->angularSpeed_, dt);
        a->syncedVersion_ = t.version();
        track(*a);
    }
}

void NavigationService::track(NavAgent& a) {
    const dtCrowdAgent& ag = *crowd_->crowd->getAgent(a.crowdIndex_);
    switch (ag.targetState) {
        case DT_CROWDAGENT_TARGET_REQUESTING:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
            a.pathPending_ = true;
            return;
        case DT_CROWDAGENT_TARGET_VALID:
            a.pathPending_ = false;
            break;
        default:
            a.pathPending_ = a.hasPath_ = false;
            setWalking(a, false);
            return;
    }
    if (!a.moving_) return;
    a.hasPath_ = true;
    a.remainingDistance_ = remainingAlong(ag);
    if (a.walksRound_) {
        // On its way round to its place: there once within its stopping distance of the goal.
        float toGoal =
            math::groundDistance(Vec3(ag.npos[0], ag.npos[1], ag.npos[2]), a.destination_);
        if (toGoal > std::max(a.stoppingDistance_, kArrivalDistance)) {
            if (a.remainingDistance_ <= kArrivalDistance) headForGoal(a);  // still short of it
            a.remainingDistance_ += math::groundDistance(a.roundTo_, a.destination_);
            return;
        }
        a.walksRound_ = false;
        a.remainingDistance_ = toGoal;
    }
    if (a.remainingDistance_ <= std::max(a.stoppingDistance_, kArrivalDistance)) {
        crowd_->crowd->resetMoveTarget(a.crowdIndex_);
        a.hasPath_ = false;
        a.arrived_ = true;
        setWalking(a, false);
    }
}

}  // namespace velkrin
