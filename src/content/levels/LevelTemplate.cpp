/*
 * Turns a level's data file into a LevelTemplate, checking ranges and the references between parts
 * as it goes. load opens the file and passes it to read, which runs one Reader over the root node
 * and lets it fill the template in place. Small free functions check numbers, vectors, colours and
 * lists, while the Reader's sections share two sets of names that grow as things are read. A
 * reference is looked up in what has been gathered so far, so the sections depend on the order
 * that Reader::read gives them.
 */
#include "content/levels/LevelTemplate.h"

#include <algorithm>
#include <set>

#include "content/levels/LevelScripts.h"
#include "content/prefabs/ThreatPrefabs.h"
#include "platform/data/DataFile.h"

namespace velkrin::content {

namespace {

/// The level's own nodes, which groups, scripts and the skip list may name.
const std::set<std::string> kLevelNodes = {"Content",     "World",       "FlyingCamera",
                                           "otherobject", "FinalZombie", "PlayerPosition",
                                           "Enemies",     "Waypoints"};

// Bounds of what a level may hold: a level is a few hundred metres across, so anything far
// beyond these is a mistake in the file (and would make the navmesh bake run for minutes).
constexpr float kWorldExtent = 5000;  // metres from the origin anything may stand
constexpr float kLongestBlock = 2000;
// Ten full turns either way.
constexpr float kMostTurn = 3600;     // degrees of a heading or yaw
constexpr size_t kMostEnemies = 500;
// Also caps a spawner's total and its first waypoint.
constexpr size_t kMostPlaced = 5000;  // of any other list
constexpr int kMostSpawned = 500;     // enemies a spawner or a wave makes or holds at once
constexpr float kLongestWait = 600;   // seconds of a spawn delay or a warm-up

// Only a value from the file is checked against min and max; the fallback is returned as it is, so
// callers must pass one that is in range.
float number(const DataNode& n, const std::string& key, float fallback, float min, float max) {
    return n.has(key) ? n[key].asFloat(min, max) : fallback;
}

// The same two bounds hold for x, y and z. The defaults suit positions; block sizes pass their
// own.
Vec3 vec3(const DataNode& n, float min = -kWorldExtent, float max = kWorldExtent) {
    if (n.size() != 3) n.fail("expected three numbers [x, y, z]");
    return {n[0].asFloat(min, max), n[1].asFloat(min, max), n[2].asFloat(min, max)};
}

// Used as the loop bound by the list readers, so an overlong list is refused before its first
// entry is read.
size_t count(const DataNode& list, size_t most) {
    if (list.size() > most) list.fail("holds more than " + std::to_string(most) + " entries");
    return list.size();
}

// Two points are the least for a path; callers that need an exact number check it themselves
// afterwards.
std::vector<Vec3> points(const DataNode& n) {
    std::vector<Vec3> out;
    for (size_t i = 0; i < count(n, kMostPlaced); ++i) out.push_back(vec3(n[i]));
    if (out.size() < 2) n.fail("a path needs at least two points");
    return out;
}

// Channels may go above 1, up to 16, and alpha is fixed at 1 because the file gives three numbers
// only.
Color color(const DataNode& n) {
    if (n.size() != 3) n.fail("expected three numbers [r, g, b]");
    return {n[0].asFloat(0, 16), n[1].asFloat(0, 16), n[2].asFloat(0, 16), 1};
}

Color color(const DataNode& n, const std::string& key, Color fallback) {
    return n.has(key) ? color(n[key]) : fallback;
}

// number lets 0 through because its lower bound is inclusive, so 0 needs the second test. A
// fallback of 0 or less would fail here as well, even though the file never gave the key.
float positive(const DataNode& n, const std::string& key, float fallback, float max) {
    float v = number(n, key, fallback, 0, max);
    if (v <= 0) n[key].fail("expected a number above 0");
    return v;
}

// A missing key counts as an empty list, which makes the section optional. A caller that needs at
// least one entry must check its own result afterwards.
template <class Fn>
void forEach(const DataNode& root, const char* key, Fn&& fn) {
    if (!root.has(key)) return;
    DataNode list = root[key];
    for (size_t i = 0; i < count(list, kMostPlaced); ++i) fn(list[i]);
}

/// Reads the level while it gathers the names of what it places, so that every name a
/// group, script or skip list refers to can be checked against the level.
class Reader {
public:
    // Starting from the level's own nodes lets references name them and keeps groups, routes and
    // spawners from taking their names.
    explicit Reader(LevelTemplate& t) : t_(t), names_(kLevelNodes) {}

    void read(const DataNode& root);

private:
    void readMood(const DataNode& n);
    void readGroups(const DataNode& root);
    void readPlaced(const DataNode& root);
    void readEnemies(const DataNode& root);
    void readSpawners(const DataNode& root);
    void readWaves(const DataNode& root);
    void readTriggers(const DataNode& root);
    void readScripts(const DataNode& root);
    void readEnding(const DataNode& root);
    void readSkip(const DataNode& root);
    void readThreats(const DataNode& root);
    void readThreatSettings(const DataNode& n, LevelTemplate::Threat& threat);
    void readTargetAreas(const DataNode& root);

    std::string group(const DataNode& n);
    LevelTemplate::Placement placement(const DataNode& n);
    // Nameless things are allowed but cannot be referred to. A repeated name is accepted here;
    // groups, routes and spawners make their own test for a name already taken.
    void declare(const std::string& name) {
        if (!name.empty()) names_.insert(name);
    }
    // An empty result means no route. The lookup needs t_.waypoints filled, so routes are read
    // before enemies and spawners.
    std::string route(const DataNode& n) const {
        std::string r = n.get("waypoints", std::string());
        if (!r.empty() && !t_.waypoints.count(r))
            n["waypoints"].fail("no waypoint route named \"" + r + "\"");
        return r;
    }
    void requireName(const DataNode& n, const std::string& name) const {
        if (!names_.count(name)) n.fail("no object named \"" + name + "\" in the level");
    }

    // Not owned: the template must outlive the Reader.
    LevelTemplate& t_;
    // Names a reference may use: the level's own nodes, then groups, routes and named placements
    // as they are read.
    std::set<std::string> names_;
    // Only the groups from the file, a subset of names_. A node such as World is therefore a valid
    // parent for a group but not a valid "group" value.
    std::set<std::string> groups_;
};

// The order matters, since each section sees only the names read before it. Groups come before the
// things put in them, routes before enemies and spawners, spawners before waves, and pickups
// before triggers. Scripts, the skip list and target areas come last because they may name nearly
// anything.
void Reader::read(const DataNode& root) {
    t_.name = root["name"].asString();
    readEnding(root);
    if (root.has("mood")) readMood(root["mood"]);
    forEach(root, "ambience", [this](const DataNode& n) {
        std::string clip = n.asString();
        // rfind from position 0 can match only at the very start: "ambient.wind" passes,
        // "wind.ambient." does not.
        if (clip.rfind("ambient.", 0) != 0) n.fail("expected the name of an ambient sound (ambient.*)");
        t_.ambience.push_back(clip);
    });
    DataNode player = root["player"];
    t_.playerPosition = vec3(player["position"]);
    t_.playerHeading = number(player, "heading", 0.0f, -kMostTurn, kMostTurn);
    t_.minimumX = number(player, "minimumX", -60.0f, -kWorldExtent, kWorldExtent);
    t_.maximumX = number(player, "maximumX", 60.0f, -kWorldExtent, kWorldExtent);
    // Tested after the defaults are filled in, so a file that gives only a minimumX of 80 fails
    // against the default maximum of 60. Equal limits pass.
    if (t_.minimumX > t_.maximumX) player["maximumX"].fail("is below minimumX");
    t_.flyoverMove = points(root["flyover"]["move"]);
    t_.flyoverLook = points(root["flyover"]["look"]);
    readGroups(root);
    // Read apart from the flyover's paths because the group it names is known only after
    // readGroups.
    if (root["flyover"].has("waves")) {
        DataNode waves = root["flyover"]["waves"];
        t_.flyoverWaves = waves.asString();
        if (!groups_.count(t_.flyoverWaves))
            waves.fail("no group named \"" + t_.flyoverWaves + "\"");
    }
    readPlaced(root);
    if (root.has("waypoints")) {
        DataNode routes = root["waypoints"];
        for (const std::string& route : routes.keys()) {
            if (names_.count(route)) routes[route].fail("\"" + route + "\" is already taken");
            t_.waypoints[route] = points(routes[route]);
            // Makes the route a name that scripts, triggers and the skip list can refer to.
            names_.insert(route);
        }
    }
    readEnemies(root);
    t_.finalZombie = placement(root["finalZombie"]);
    readSpawners(root);
    readWaves(root);
    readTriggers(root);
    readThreats(root);
    readScripts(root);
    readSkip(root);
    readTargetAreas(root);
}

void Reader::readMood(const DataNode& n) {
    // Each setting falls back to the value already in the mood, so a file can change the sun's yaw
    // alone and keep the rest.
    LightingMood& m = t_.mood;
    if (n.has("sun")) {
        DataNode sun = n["sun"];
        m.sunColor = color(sun, "color", m.sunColor);
        m.sunIntensity = number(sun, "intensity", m.sunIntensity, 0, 16);
        m.sunPitch = number(sun, "pitch", m.sunPitch, -kMostTurn, kMostTurn);
        m.sunYaw = number(sun, "yaw", m.sunYaw, -kMostTurn, kMostTurn);
    }
    if (n.has("fog")) {
        DataNode fog = n["fog"];
        m.fogColor = color(fog, "color", m.fogColor);
        m.fogStart = number(fog, "start", m.fogStart, 0, 2 * kWorldExtent);
        m.fogEnd = number(fog, "end", m.fogEnd, 0, 2 * kWorldExtent);
        // Compares the final values, so a start given alone must still lie before the default end.
        // Equal distances are refused too.
        if (m.fogEnd <= m.fogStart) fog["end"].fail("must lie beyond the fog's start");
    }
    if (n.has("weather")) {
        t_.weather = n["weather"].asString();
        if (t_.weather != "clear" && t_.weather != "fog" && t_.weather != "rain" &&
            t_.weather != "snow")
            n["weather"].fail("expected clear, fog, rain or snow");
    }
    m.skyTop = color(n, "sky", m.skyTop);
    m.ambientSky = color(n, "ambientSky", m.ambientSky);
    m.ambientGround = color(n, "ambientGround", m.ambientGround);
}

void Reader::readGroups(const DataNode& root) {
    forEach(root, "groups", [this](const DataNode& n) {
        LevelTemplate::Group g;
        g.name = n["name"].asString();
        if (names_.count(g.name)) n["name"].fail("\"" + g.name + "\" is already taken");
        g.parent = n.get("parent", g.parent);
        // Only groups already read count as parents, which rules out cycles. A group cannot be its
        // own parent either, as its name is added only after this test.
        if (g.parent != "World" && g.parent != "otherobject" && !groups_.count(g.parent))
            n["parent"].fail("expected World, otherobject or a group named before this one");
        if (n.has("position")) g.position = vec3(n["position"]);
        g.active = n.get("active", true);
        g.tag = n.get("tag", std::string());
        names_.insert(g.name);
        groups_.insert(g.name);
        t_.groups.push_back(g);
    });
}

std::string Reader::group(const DataNode& n) {
    // An empty string means the thing belongs to no group; anything else must have been read by
    // readGroups.
    std::string g = n.get("group", std::string());
    if (!g.empty() && !groups_.count(g)) n["group"].fail("no group named \"" + g + "\"");
    return g;
}

LevelTemplate::Placement Reader::placement(const DataNode& n) {
    // The braces evaluate left to right, so when several fields are bad the first in this order is
    // the one reported.
    LevelTemplate::Placement p{n.get("name", std::string()), n["template"].asString(),
                               vec3(n["position"]), number(n, "yaw", 0.0f, -kMostTurn, kMostTurn),
                               group(n), n.get("tag", std::string())};
    // Declares the name as a side effect, so a caller that wants unique names must test before
    // calling placement.
    declare(p.name);
    return p;
}

void Reader::readPlaced(const DataNode& root) {
    forEach(root, "blocks", [this](const DataNode& b) {
        LevelTemplate::Block block;
        block.name = b["name"].asString();
        block.mesh = b.get("mesh", block.mesh);
        block.material = b.get("material", block.material);
        block.position = vec3(b["position"]);
        // Zero is allowed on any axis, so a block may be flat; negative sizes are refused.
        block.size = vec3(b["size"], 0, kLongestBlock);
        block.yaw = number(b, "yaw", 0.0f, -kMostTurn, kMostTurn);
        block.tint = color(b, "tint", block.tint);
        block.solid = b.get("solid", true);
        block.group = group(b);
        declare(block.name);
        t_.blocks.push_back(block);
    });
    forEach(root, "lamps", [this](const DataNode& n) {
        // Lamps have no name, so nothing can refer to them except through their group.
        t_.lamps.push_back({vec3(n["position"]), color(n, "color", LevelTemplate::Lamp{}.color),
                            positive(n, "range", 12.0f, 1000), group(n)});
    });
    forEach(root, "fires", [this](const DataNode& n) {
        LevelTemplate::Fire f;
        f.name = n.get("name", f.name);
        f.position = vec3(n["position"]);
        f.size = positive(n, "size", 1.0f, 100);
        f.group = group(n);
        declare(f.name);
        t_.fires.push_back(f);
    });
    forEach(root, "sounds", [this](const DataNode& n) {
        LevelTemplate::Sound s;
        s.name = n["name"].asString();
        s.clip = n["clip"].asString();
        s.position = vec3(n["position"]);
        s.volume = number(n, "volume", 1.0f, 0, 4);
        s.loop = n.get("loop", false);
        s.playOnAwake = n.get("play", true);
        s.enabled = n.get("enabled", true);
        s.group = group(n);
        declare(s.name);
        t_.sounds.push_back(s);
    });
    forEach(root, "props", [this](const DataNode& n) { t_.props.push_back(placement(n)); });
    forEach(root, "pickups", [this](const DataNode& n) { t_.pickups.push_back(placement(n)); });
}

void Reader::readEnemies(const DataNode& root) {
    DataNode enemies = root["enemies"];
    for (size_t i = 0; i < count(enemies, kMostEnemies); ++i) {
        DataNode n = enemies[i];
        LevelTemplate::Enemy e{placement(n), {}};
        e.settings.waypoints = route(n);
        e.settings.standWatch = n.get("standWatch", false);
        e.settings.huntPlayer = n.get("huntPlayer", false);
        // Left alone when absent, so the default of the settings stands and the fallback of 1 is
        // never used.
        if (n.has("speed")) e.settings.speed = positive(n, "speed", 1.0f, 50);
        t_.enemies.push_back(e);
    }
}

int wholeNumber(const DataNode& n, const std::string& key, int least, int most, int fallback) {
    return n.has(key) ? n[key].asInt(least, most) : fallback;
}

void Reader::readSpawners(const DataNode& root) {
    forEach(root, "spawners", [this](const DataNode& n) {
        std::string name = n["name"].asString();
        // Must come before placement, which declares the name itself: tested afterwards, every
        // spawner would find its own name taken.
        if (names_.count(name)) n["name"].fail("\"" + name + "\" is already taken");
        LevelTemplate::Spawner s{placement(n)};
        s.delay = n.has("delay") ? positive(n, "delay", s.delay, kLongestWait) : s.delay;
        s.maxActive = wholeNumber(n, "maxActive", 1, kMostSpawned, s.maxActive);
        // Zero is accepted when the file gives it, while an absent total keeps the spawner's
        // default. The last argument is never used, because the key is known to be there.
        if (n.has("total")) s.total = wholeNumber(n, "total", 0, int(kMostPlaced), 0);
        s.huntPlayer = n.get("huntPlayer", false);
        s.waypoints = route(n);
        s.firstWaypoint = wholeNumber(n, "firstWaypoint", 1, int(kMostPlaced), 1);
        t_.spawners.push_back(s);
    });
}

void Reader::readWaves(const DataNode& root) {
    if (!root.has("waves")) return;
    DataNode n = root["waves"];
    LevelTemplate::Waves& w = t_.waves;
    w.warmup = number(n, "warmup", w.warmup, 0, kLongestWait);
    DataNode spawners = n["spawners"];
    for (size_t i = 0; i < count(spawners, kMostPlaced); ++i) {
        std::string name = spawners[i].asString();
        // Looks among the spawners themselves rather than in names_, so the name of a block or an
        // enemy is refused.
        bool known = std::any_of(t_.spawners.begin(), t_.spawners.end(),
                                 [&](const auto& s) { return s.placement.name == name; });
        if (!known) spawners[i].fail("no spawner named \"" + name + "\"");
        w.spawners.push_back(name);
    }
    if (w.spawners.empty()) spawners.fail("a wave needs at least one spawner");
    DataNode list = n["list"];
    if (list.size() == 0) list.fail("expected at least one wave");
    for (size_t i = 0; i < count(list, kMostPlaced); ++i) {
        DataNode entry = list[i];
        LevelTemplate::Wave wave;
        // One entry per spawner in each list.
        auto each = [&](const char* key, auto&& read) {
            DataNode values = entry[key];
            if (values.size() != w.spawners.size())
                values.fail("expected one entry per spawner (" + std::to_string(w.spawners.size()) +
                            ")");
            for (size_t k = 0; k < values.size(); ++k) read(values[k]);
        };
        each("counts", [&](const DataNode& v) {
            // A count may be 0, so a spawner can sit out a wave, but it still needs its entry in
            // the other lists, with a load of at least 1.
            wave.counts.push_back(v.asInt(0, kMostSpawned));
        });
        each("loads", [&](const DataNode& v) {
            wave.loads.push_back(v.asInt(1, kMostSpawned));
        });
        each("delays", [&](const DataNode& v) {
            float delay = v.asFloat(0, kLongestWait);
            // asFloat accepts 0 as its lower bound, so it is ruled out here.
            if (delay <= 0) v.fail("expected a number above 0");
            wave.delays.push_back(delay);
        });
        each("templates", [&](const DataNode& v) { wave.templates.push_back(v.asString()); });
        w.list.push_back(wave);
    }
}

void Reader::readTriggers(const DataNode& root) {
    std::set<std::string> pickups;
    // Gathered from the pickups alone, so a trigger's item cannot be a prop or a block.
    for (const auto& p : t_.pickups) pickups.insert(p.name);
    forEach(root, "triggers", [&](const DataNode& n) {
        LevelTemplate::Trigger t;
        // A trigger on a pickup needs no volume: its name, position and size keep their defaults.
        if (n.has("item")) {
            t.item = n["item"].asString();
            if (!pickups.count(t.item)) n["item"].fail("no pickup named \"" + t.item + "\"");
        } else {
            t.name = n.get("name", std::string("MonsterTrigger"));
            t.position = vec3(n["position"]);
            t.size = vec3(n["size"]);
            // vec3 checks with the bounds of a position here, which let zero and negative numbers
            // through.
            if (t.size.x <= 0 || t.size.y <= 0 || t.size.z <= 0)
                n["size"].fail("expected three numbers above 0");
        }
        DataNode enemies = n["enemies"];
        for (size_t i = 0; i < count(enemies, kMostEnemies); ++i) {
            t.enemies.push_back(enemies[i].asString());
            requireName(enemies[i], t.enemies.back());
        }
        if (t.enemies.empty()) enemies.fail("expected the names of the enemies it holds");
        t_.triggers.push_back(t);
    });
}

void Reader::readEnding(const DataNode& root) {
    // Without the key the template keeps its default ending.
    if (!root.has("ending")) return;
    DataNode ending = root["ending"];
    t_.ending = ending.asString();
    if (t_.ending != "pullaway" && t_.ending != "survivors" && t_.ending != "helicopter")
        ending.fail("is \"" + t_.ending + "\", not \"pullaway\", \"survivors\" or \"helicopter\"");
}

void Reader::readScripts(const DataNode& root) {
    forEach(root, "scripts", [this](const DataNode& n) {
        LevelTemplate::Script s;
        s.script = n["script"].asString();
        // Comes first because the field checks below look fields up by the script's name.
        if (!levelScripts::exists(s.script))
            n["script"].fail("no level script named \"" + s.script + "\"");
        if (n.has("on")) {
            s.on = n["on"].asString();
            requireName(n["on"], s.on);
        }
        if (n.has("objects")) {
            DataNode objects = n["objects"];
            for (const std::string& field : objects.keys()) {
                if (!levelScripts::hasObjectField(s.script, field))
                    objects[field].fail(s.script + " has no object field \"" + field + "\"");
                s.objects[field] = objects[field].asString();
                // Names of groups, routes, threats and the level's nodes pass as well as those of
                // placed things.
                requireName(objects[field], s.objects[field]);
            }
        }
        if (n.has("values")) {
            DataNode values = n["values"];
            for (const std::string& field : values.keys()) {
                if (!levelScripts::hasNumberField(s.script, field))
                    values[field].fail(s.script + " has no number field \"" + field + "\"");
                // Taken without bounds, unlike the level's other numbers.
                s.values[field] = values[field].asFloat();
            }
        }
        t_.scripts.push_back(s);
    });
}

void Reader::readThreats(const DataNode& root) {
    static const std::set<std::string> kinds = {kSuicideBomber, kScreamer, kSnowman, kZombieCar,
                                                kHostage, kDecorZombie, kZombieSpawnerPoints};
    forEach(root, "threats", [this](const DataNode& n) {
        LevelTemplate::Threat threat{placement(n)};
        // Refers into threat, so it must not be used once threat is gone.
        const std::string& kind = threat.placement.templateName;
        if (!kinds.count(kind))
            n["template"].fail("expected SuicideBomber, Screamer, Snowman, ZombieCar, Hostage, "
                               "DecorZombie or ZombieSpawnerPoints");
        readThreatSettings(n, threat);
        t_.threats.push_back(threat);
    });
}

// Reads only the fields that belong to the threat's kind. A kind without a branch here, such as
// the screamer, keeps the defaults, and fields meant for another kind are ignored.
void Reader::readThreatSettings(const DataNode& n, LevelTemplate::Threat& threat) {
    const std::string& kind = threat.placement.templateName;
    if (kind == kZombieCar) {
        threat.points = points(n["points"]);
        // points has already refused fewer than two, so this catches longer paths.
        if (threat.points.size() != 2) n["points"].fail("expected two points: the crash, the stop");
    } else if (kind == kZombieSpawnerPoints) {
        threat.points = points(n["points"]);
        forEach(n, "templates", [&](const DataNode& v) { threat.templates.push_back(v.asString()); });
        // forEach accepts a missing list, so this is what makes the templates required.
        if (threat.templates.empty()) n["templates"].fail("expected the zombies it makes");
        threat.interval = positive(n, "interval", threat.interval, kLongestWait);
        threat.total = wholeNumber(n, "total", -1, kMostSpawned, threat.total);
    } else if (kind == kHostage) {
        threat.runTo = vec3(n["runTo"]);
        threat.rescueAfterKills = wholeNumber(n, "rescueAfterKills", 1, int(kMostEnemies),
                                              threat.rescueAfterKills);
        forEach(n, "captors", [&](const DataNode& v) {
            threat.captors.push_back(v.asString());
            // Enemies are read before threats, so captors can be any of them, or a threat listed
            // earlier.
            requireName(v, threat.captors.back());
        });
    } else if (kind == kSnowman) {
        threat.seeDistance = positive(n, "seeDistance", threat.seeDistance, kWorldExtent);
    } else if (kind == kDecorZombie) {
        threat.animation = n["animation"].asString();
    }
}

void Reader::readSkip(const DataNode& root) {
    if (!root.has("skip")) return;
    DataNode skip = root["skip"];
    // Shared by both lists; either may be absent and then stays empty.
    auto names = [this, &skip](const char* key, std::vector<std::string>& out) {
        forEach(skip, key, [this, &out](const DataNode& n) {
            out.push_back(n.asString());
            requireName(n, out.back());
        });
    };
    names("destroy", t_.skip.destroy);
    names("silence", t_.skip.silence);
}

void Reader::readTargetAreas(const DataNode& root) {
    // Shared by all areas, so an enemy can belong to one area only. With the areas [a, b] and [b,
    // c], the second b is refused; so is a name repeated within one area.
    std::set<std::string> taken;
    forEach(root, "targetAreas", [&](const DataNode& area) {
        std::vector<std::string> enemies;
        for (size_t i = 0; i < count(area, kMostEnemies); ++i) {
            std::string name = area[i].asString();
            requireName(area[i], name);
            if (!taken.insert(name).second) area[i].fail("\"" + name + "\" is in an area already");
            enemies.push_back(name);
        }
        if (enemies.empty()) area.fail("expected the names of the enemies of the area");
        t_.targetAreas.push_back(enemies);
    });
}

}  // namespace

LevelTemplate LevelTemplate::load(const std::filesystem::path& file) {
    return read(DataFile::load(file));
}

LevelTemplate LevelTemplate::read(const DataFile& data) {
    LevelTemplate t;
    // The Reader lives only for this statement and writes straight into t. When a check throws, t
    // is dropped with it, so callers never receive a half-read level.
    Reader(t).read(data.root());
    return t;
}

}  // namespace velkrin::content
