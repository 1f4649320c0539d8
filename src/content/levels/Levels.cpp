/*
 * Registers one object template for each mission and builds the level when that template is
 * instantiated. registerLevels goes through the mission table; registerLevel loads a mission's
 * file at once and keeps the result in the factory it registers. When the factory runs, a
 * LevelBuilder makes the object tree from that data. Its steps share maps from names to objects
 * made so far, so groups come before what they hold, routes before the enemies that walk them, and
 * spawners before the waves that drive them. The fly-over camera, the final zombie and the ending
 * are built switched off, to be shown later.
 */
#include "content/levels/Levels.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "content/art/ArtKit.h"
#include "content/art/FireEffects.h"
#include "content/art/WeatherEffects.h"
#include "content/data/MissionTable.h"
#include "content/levels/LevelLinks.h"
#include "content/levels/LevelTemplate.h"
#include "content/levels/LevelThreats.h"
#include "content/levels/SceneryMotion.h"
#include "content/mission/MissionLighting.h"
#include "content/sound/SoundLibrary.h"
#include "enemies/AI.h"
#include "enemies/LevelEnemies.h"
#include "enemies/MonsterTrigger.h"
#include "enemies/NPCSpawner.h"
#include "enemies/WaveManager.h"
#include "enemies/WaypointGroup.h"
#include "mission/FlythroughCameraController.h"
#include "mission/PlayerAngle.h"
#include "mission/Skip.h"
#include "mission/VictoryScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/DataFile.h"
#include "platform/log/Log.h"
#include "platform/minimap/Minimap.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "state/AllMissionInfo.h"
#include "state/PlayerPref.h"

namespace velkrin::content {

namespace {

constexpr float kAmbienceVolume = 0.35f;
/// What the HUD's map draws: standing pieces at least this tall, in these colours.
constexpr float kPlanWallHeight = 1.2f;
constexpr Color kPlanStreetColor{0.36f, 0.38f, 0.4f, 0.85f};
constexpr Color kPlanWallColor{0.72f, 0.7f, 0.62f, 0.9f};

/// Builds one level from its template; holds what the parts of the build share.
class LevelBuilder {
public:
    // Keeps references to the name and the template, so both must outlive the builder.
    LevelBuilder(Engine& e, const std::string& name, const LevelTemplate& t)
        : e_(e), name_(name), t_(t) {}

    Object* build();

private:
    void buildIntroObjects();
    void buildGroups();
    void buildBlocks();
    /// The level's streets and walls on the HUD's map, when the scene has one.
    void drawPlanOnMinimap();
    void buildLights();
    void buildFire(const LevelTemplate::Fire& fire);
    void buildSounds();
    void buildAmbience();
    void place(const std::vector<LevelTemplate::Placement>& placements, const char* what);
    void buildWaypoints();
    void buildEnemies();
    void buildSpawners();
    void buildWaves();
    void buildTriggerVolumes();
    void buildLinks();
    void buildEnding();
    // An empty group name means the World object; a name that is not in the map yet makes at()
    // throw std::out_of_range.
    Object* holder(const std::string& group) const {
        return group.empty() ? world_ : groups_.at(group);
    }

    Engine& e_;
    const std::string& name_;
    const LevelTemplate& t_;
    art::ArtKit kit_;
    Object* level_ = nullptr;
    Object* content_ = nullptr;
    Object* world_ = nullptr;
    // Holds the level nodes World and otherobject, then the groups, then the waypoint routes, so
    // all of these share one set of names.
    std::map<std::string, Object*> groups_;
    // Keyed by placement name; filled by buildSpawners and read by buildWaves.
    std::map<std::string, NPCSpawner*> spawners_;
    // Gathered by buildTriggerVolumes and handed over in buildLinks.
    std::vector<LevelLinks::HeldEnemies> held_;
};

Object* LevelBuilder::build() {
    applyLightingMood(e_, readable(t_.mood));  // zombies in the shade stay visible
    level_ = e_.createObject(name_);
    // Content is created before World because the level setup looks for its objects below the
    // first child.
    content_ = e_.createObject("Content", level_);
    world_ = e_.createObject("World", level_);
    // Goes first, as it enters World and otherobject in the map that buildGroups takes parents
    // from, and makes the camera that is given the fly-over's group just below.
    buildIntroObjects();
    buildGroups();
    if (!t_.flyoverWaves.empty())
        content_->find("FlyingCamera/Camera")
            ->getComponent<FlythroughCameraController>()
            ->WaveManger = groups_.at(t_.flyoverWaves);
    buildBlocks();
    buildLights();
    buildSounds();
    buildAmbience();
    art::addWeather(*world_, kit_, t_.weather);
    place(t_.props, "prop");
    place(t_.pickups, "pickup");
    // Routes enter the group map here, where spawners and enemies look them up; buildWaves then
    // needs the finished spawners.
    buildWaypoints();
    buildSpawners();
    buildWaves();
    // Made after every collider of the level, so that they wake after them, in this order.
    buildEnemies();
    buildThreats(e_, t_.threats, [this](const std::string& group) { return holder(group); });
    buildTriggerVolumes();
    buildLinks();
    addSceneryMotion(e_, *level_);
    buildEnding();
    return level_;
}

/// The four objects the level setup looks up, below the level's first child.
void LevelBuilder::buildIntroObjects() {
    Object* rig = e_.createObject("FlyingCamera", content_);
    Object* cam = e_.createObject("Camera", rig);
    auto* view = cam->addComponent<Camera>();
    view->depth = 2;  // over the player's camera while it flies
    view->farClip = 400;
    auto* flyover = cam->addComponent<FlythroughCameraController>();
    flyover->movePath = t_.flyoverMove;
    flyover->lookPath = t_.flyoverLook;
    flyover->FlayingCamera = rig;
    // The camera starts where its path does, so the fly-over needs at least one move point.
    cam->transform().setPosition(t_.flyoverMove.front());
    rig->setActive(false);

    Object* other = e_.createObject("otherobject", content_);
    other->addComponent<Skip>();
    other->setActive(false);
    // Lets groups and placed things name these two nodes as their holder, just like a group of the
    // level.
    groups_["otherobject"] = other;
    groups_["World"] = world_;

    const auto& last = t_.finalZombie;
    // Whatever name the placement carries, the object is called FinalZombie. When instantiate
    // returns null, the level goes on without one.
    Object* finalZombie = e_.instantiate(last.templateName, last.position,
                                         math::fromEuler({0, last.yaw, 0}), content_);
    if (finalZombie) {
        finalZombie->setName("FinalZombie");
        // Released for the last kill, it comes to the fight wherever it was placed.
        if (auto* ai = finalZombie->getComponent<AI>()) ai->huntPlayer = true;
        finalZombie->setActive(false);
    }

    Object* start = e_.createObject("PlayerPosition", content_);
    start->transform().setPosition(t_.playerPosition);
    auto* angle = start->addComponent<PlayerAngle>();
    angle->minimumX = t_.minimumX;
    angle->maximumX = t_.maximumX;
    angle->PlayerLookRation = {0, t_.playerHeading, 0};
}

// Each parent is looked up among the nodes made so far, so a group must come after its parent in
// the list; otherwise at() throws.
void LevelBuilder::buildGroups() {
    for (const auto& g : t_.groups) {
        Object* o = e_.createObject(g.name, groups_.at(g.parent));
        // Relative to the parent: a group at x 2 inside one at x 10 ends up at x 12. Lamps, fires
        // and sounds use setPosition instead, so the group's offset is not added to theirs.
        o->transform().setLocalPosition(g.position);
        if (!g.tag.empty()) o->setTag(g.tag);
        groups_[g.name] = o;
    }
    // Switched off once all exist, so that a hidden group's contents wake when it shows.
    for (const auto& g : t_.groups)
        if (!g.active) groups_.at(g.name)->setActive(false);
}

void LevelBuilder::buildBlocks() {
    for (const auto& b : t_.blocks) {
        Object* part =
            art::addPart(e_, holder(b.group), b.name, kit_.mesh(b.mesh), kit_.material(b.material),
                         b.position, b.size, b.tint, {0, b.yaw, 0});
        // Blocks whose names blockMoves recognises are not marked static, since they do not stay
        // put.
        if (auto* r = part->getComponent<MeshRenderer>()) r->isStatic = !blockMoves(b.name);
        if (b.solid) part->addComponent<BoxCollider>();
    }
    drawPlanOnMinimap();
}

void LevelBuilder::drawPlanOnMinimap() {
    // Without a GameCanvas/Menu object, or without a Minimap on it, the plan is skipped and the
    // level builds as usual.
    Object* hud = e_.find("GameCanvas/Menu");
    auto* map = hud ? hud->getComponent<Minimap>() : nullptr;
    if (!map) return;
    // Streets first, then what stands on them; the open ground stays the map's own colour.
    for (bool standing : {false, true})
        for (const auto& b : t_.blocks) {
            bool street = b.material == "asphalt";
            // A solid concrete block 3 high counts as a wall; one of the default height 1 is under
            // the 1.2 limit and stays off the map. Ground is left out however tall it is.
            bool wall = b.solid && b.size.y >= kPlanWallHeight && b.material != "ground";
            // The first pass keeps streets and the second keeps walls. A solid asphalt block 2
            // high is added in both, its wall footprint last.
            if (standing ? !wall : !street) continue;
            // Height is dropped: the footprint is the block's x and z size, turned by its yaw.
            map->addFootprint(b.position, {b.size.x, b.size.z}, b.yaw,
                              standing ? kPlanWallColor : kPlanStreetColor);
        }
}

void LevelBuilder::buildLights() {
    for (const auto& lamp : t_.lamps) {
        Object* o = e_.createObject("Lamp", holder(lamp.group));
        o->transform().setPosition(lamp.position);
        auto* light = o->addComponent<Light>();
        light->type = Light::Type::Point;
        light->color = lamp.color;
        light->range = lamp.range;
    }
    for (const auto& fire : t_.fires) buildFire(fire);
}

void LevelBuilder::buildFire(const LevelTemplate::Fire& fire) {
    Object* o = e_.createObject(fire.name, holder(fire.group));
    o->transform().setPosition(fire.position);
    art::addFlames(*o, kit_, fire.size);
    art::addSmoke(*o, kit_, fire.size);
    // The glow grows with the fire: size 2 lifts it by 1.6 and passes 18 as the last argument,
    // while the colour and the 1.4 stay the same.
    art::addGlow(e_, o, {0, 0.8f * fire.size, 0}, {1.0f, 0.55f, 0.22f}, 1.4f, 9 * fire.size);
}

void LevelBuilder::buildAmbience() {
    for (const std::string& clip : t_.ambience) {
        auto* bed = e_.createObject(clip, world_)->addComponent<AudioSource>();
        bed->clip = SoundLibrary::shared().get(clip);
        bed->volume = kAmbienceVolume;
        bed->loop = true;
        // Read once, as the level is built: with sound off the beds are still made, but they do
        // not start by themselves.
        bed->playOnAwake = PlayerPref::IsSoundOn;
        bed->spatialBlend = 0;  // all round the player, under the music
    }
}

void LevelBuilder::buildSounds() {
    for (const auto& s : t_.sounds) {
        Object* o = e_.createObject(s.name, holder(s.group));
        o->transform().setPosition(s.position);
        auto* source = o->addComponent<AudioSource>();
        source->clip = SoundLibrary::shared().get(s.clip);
        source->volume = s.volume;
        source->loop = s.loop;
        source->playOnAwake = s.playOnAwake;
        source->setEnabled(s.enabled);
        // Heard from its place in the level, unlike the ambience beds with their blend of 0.
        source->spatialBlend = 1;
        source->maxDistance = 40;
    }
}

void LevelBuilder::place(const std::vector<LevelTemplate::Placement>& placements,
                         const char* what) {
    for (const auto& p : placements) {
        // Checked up front, so that an unknown template costs a warning and one missing object,
        // not the whole level.
        if (!e_.templates().has(p.templateName)) {
            log::warn(name_, ": no template \"", p.templateName, "\" for a ", what);
            continue;
        }
        Object* o = e_.instantiate(p.templateName, p.position, math::fromEuler({0, p.yaw, 0}),
                                   holder(p.group));
        // Empty fields leave the name and tag that the template gave.
        if (o && !p.name.empty()) o->setName(p.name);
        if (o && !p.tag.empty()) o->setTag(p.tag);
    }
}

/// The victory the end cut-scene switches on.
void LevelBuilder::buildEnding() {
    Object* ending = e_.createObject("Ending", content_);
    auto* scene = ending->addComponent<VictoryScene>();
    // The value "pullaway" matches neither test, so the scene keeps the kind VictoryScene starts
    // with.
    if (t_.ending == "survivors") scene->kind = VictoryScene::Kind::Survivors;
    if (t_.ending == "helicopter") scene->kind = VictoryScene::Kind::Helicopter;
    ending->setActive(false);
}

void LevelBuilder::buildWaypoints() {
    if (t_.waypoints.empty()) return;
    Object* routes = e_.createObject("Waypoints", level_);
    // The map yields routes in name order, while the points keep their listed order. Children are
    // numbered from 1, so the second point is Waypoint2.
    for (const auto& [route, points] : t_.waypoints) {
        Object* r = e_.createObject(route, routes);
        // Registered like a group, so that a spawner or an enemy can find its route by name.
        groups_[route] = r;
        for (size_t i = 0; i < points.size(); ++i)
            e_.createObject("Waypoint" + std::to_string(i + 1), r)
                ->transform()
                .setPosition(points[i]);
        r->addComponent<WaypointGroup>();  // wakes after its points exist and gathers them
    }
}

// Instantiates no enemies itself: it fills the placement list of one LevelEnemies component,
// turning group and route names into object pointers on the way.
void LevelBuilder::buildEnemies() {
    auto* enemies = e_.createObject("Enemies", level_)->addComponent<LevelEnemies>();
    // Relies on buildIntroObjects having made PlayerPosition under Content.
    enemies->target = content_->find("PlayerPosition");
    enemies->levelName = name_;
    for (const auto& [p, settings] : t_.enemies) {
        LevelEnemies::Placement placement{p.templateName, p.position, p.yaw};
        placement.name = p.name;
        // An enemy without a group keeps the placement's own default parent; World is not filled
        // in for it, as holder would do.
        if (!p.group.empty()) placement.parent = groups_.at(p.group);
        if (!settings.waypoints.empty()) placement.waypoints = groups_.at(settings.waypoints);
        placement.standWatch = settings.standWatch;
        placement.huntPlayer = settings.huntPlayer;
        placement.speed = settings.speed;
        enemies->placements.push_back(placement);
    }
}

// A spawner is a fresh object with an NPCSpawner on it; the placement's template names the enemies
// to create, not the spawner.
void LevelBuilder::buildSpawners() {
    for (const auto& s : t_.spawners) {
        const auto& p = s.placement;
        Object* o = e_.createObject(p.name, holder(p.group));
        o->transform().setPositionAndRotation(p.position, math::fromEuler({0, p.yaw, 0}));
        auto* spawner = o->addComponent<NPCSpawner>();
        spawner->NPCPrefab = p.templateName;
        spawner->spawnDelay = s.delay;
        spawner->maxActiveNpcs = s.maxActive;
        // A total of -1 means no limit and leaves NpcsToSpawn at its default. A total of 5 sets it
        // to five, and 0 is a limit too, of none.
        spawner->unlimitedSpawning = s.total < 0;
        if (s.total >= 0) spawner->NpcsToSpawn = s.total;
        spawner->huntPlayer = s.huntPlayer;
        // The route object already carries its WaypointGroup, because buildWaypoints ran earlier.
        if (!s.waypoints.empty())
            spawner->waypointGroup = groups_.at(s.waypoints)->getComponent<WaypointGroup>();
        spawner->firstWaypoint = s.firstWaypoint;
        spawners_[p.name] = spawner;
    }
}

/// The wave manager comes on with the fly-over's end: inside the group that end shows, or
/// as the object it shows.
void LevelBuilder::buildWaves() {
    const auto& waves = t_.waves;
    if (waves.list.empty()) return;
    // With a fly-over group, the manager goes inside it, and build has already given that group to
    // the camera. Without one, the manager's own object becomes what the fly-over shows.
    Object* shown = t_.flyoverWaves.empty() ? nullptr : groups_.at(t_.flyoverWaves);
    Object* o = e_.createObject("WaveManager", shown ? shown : content_);
    if (!shown) {
        // Switched off before the manager component is added, so that it does not wake until the
        // fly-over shows it.
        o->setActive(false);
        content_->find("FlyingCamera/Camera")
            ->getComponent<FlythroughCameraController>()
            ->WaveManger = o;
    }
    auto* manager = o->addComponent<WaveManager>();
    manager->warmupTime = waves.warmup;
    manager->waveStartFx = SoundLibrary::shared().get("zombie.scream");
    manager->waveEndFx = SoundLibrary::shared().get("ui.headshot");
    // The order matters: entry i in a wave's lists belongs to spawner i. With spawners A and B,
    // counts of 5 and 3 mean 5 for A and 3 for B.
    for (const auto& name : waves.spawners) {
        NPCSpawner* spawner = spawners_.at(name);
        spawner->WaveManager = manager;
        spawner->pauseSpawning = true;  // until its first wave is let go
        manager->NpcSpawners.push_back(spawner);
    }
    // Filled by position, so the order of the four lists must match the manager's own wave type.
    for (const auto& w : waves.list)
        manager->waves.push_back({w.counts, w.loads, w.delays, w.templates});
}

/// The volumes of the monster triggers; their enemies are found by name when the level wakes.
void LevelBuilder::buildTriggerVolumes() {
    for (const auto& t : t_.triggers) {
        // The volume stays null for a trigger tied to an item: taking the pickup sets it off, so
        // there is nothing to walk into.
        LevelLinks::HeldEnemies held{nullptr, t.item, t.enemies};
        if (t.item.empty()) {
            Object* o = e_.createObject(t.name, world_);
            o->setLayer(layers::kIgnoreRaycast);  // shots and sight pass through
            o->transform().setPosition(t.position);
            auto* box = o->addComponent<BoxCollider>();
            box->setSize(t.size);
            box->setTrigger(true);
            held.volume = o->addComponent<MonsterTrigger>();
        }
        held_.push_back(held);
    }
}

// Must run after buildTriggerVolumes, which fills held_.
void LevelBuilder::buildLinks() {
    auto* links = e_.createObject("Links", level_)->addComponent<LevelLinks>();
    links->scripts = t_.scripts;
    links->skip = t_.skip;
    links->held = held_;
    links->targetAreas = t_.targetAreas;
}

}  // namespace

// Pads to at least two digits: mission 3 gives Level03, 12 gives Level12 and 100 gives Level100.
std::string levelTemplateName(int mission) {
    char name[16];
    std::snprintf(name, sizeof name, "Level%02d", mission);
    return name;
}

// Loading here makes a faulty file throw at registration, not when the mission starts. The factory
// captures the name and the shared template, which keeps both alive for the builder's references
// and lets repeated builds use one parsed copy.
void registerLevel(Engine& engine, const std::string& name, const std::filesystem::path& file) {
    auto level = std::make_shared<LevelTemplate>(LevelTemplate::load(file));
    engine.templates().add(
        name, [name, level](Engine& e) { return LevelBuilder(e, name, *level).build(); });
}

// Missions run from 1 to the table's count, which is also the return value. The first level that
// fails to load throws and ends the loop, so later missions are not registered.
int registerLevels(Engine& engine) {
    AllMissionInfo table;
    loadMissionTable(missionTableFile(), table);
    for (int mission = 1; mission <= table.missionCount(); ++mission) {
        std::string name = levelTemplateName(mission);
        // Drops the five letters of "Level" to get the file name, so Level07 reads levels/07.json.
        // A prefix of another length in levelTemplateName would need a change here too.
        auto path = gameDataDir() / "levels" / (name.substr(5) + ".json");
        // Any other trouble (a loop of links, a folder that may not be read) is the
        // reader's to name.
        std::error_code ec;
        if (std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found)
            throw DataError(path.string() + ": does not exist; mission " + std::to_string(mission) +
                            " of " + missionTableFile().string() + " is played in it");
        registerLevel(engine, name, path);
    }
    return table.missionCount();
}

}  // namespace velkrin::content
