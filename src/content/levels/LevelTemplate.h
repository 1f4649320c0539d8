#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/mission/MissionLighting.h"
#include "platform/math/Math.h"

namespace velkrin {
class DataFile;
}

namespace velkrin::content {

/// A mission's level as data/levels/NN.json describes it. Everything placed may name a
/// `group` (an object of the level that holds it); level scripts and the skip list name the
/// objects they switch, and every such name is checked against the level when it loads.
struct LevelTemplate {
    /// A named node that holds placed things; switched on and off as one.
    struct Group {
        std::string name;
        std::string parent = "World";  // another group, or a level node such as "otherobject"
        Vec3 position{0};
        bool active = true;
        std::string tag;  // for the scripts that find their objects by tag
    };
    struct Block {  // a piece of static geometry
        std::string name;
        std::string mesh = "box";
        std::string material = "concrete";
        Vec3 position{0}, size{1};
        float yaw = 0;
        Color tint = Color::white();
        bool solid = true;  // collides, and the navmesh keeps off (or walks on) it
        std::string group;
    };
    struct Lamp {
        Vec3 position{0};
        Color color{1, 0.8f, 0.55f, 1};
        float range = 12;
        std::string group;
    };
    struct Fire {  // flames and smoke with their glow
        std::string name = "Fire";
        Vec3 position{0};
        float size = 1;
        std::string group;
    };
    struct Sound {
        std::string name;
        std::string clip;
        Vec3 position{0};
        float volume = 1;
        bool loop = false;
        bool playOnAwake = true;
        bool enabled = true;  // a switched-off source plays when a script switches it on
        std::string group;
    };
    struct Placement {     // an object made from a template
        std::string name;  // empty: the template's own name
        std::string templateName;
        Vec3 position{0};
        float yaw = 0;
        std::string group;
        std::string tag;  // empty: the template's own tag
    };
    /// How a placed enemy behaves; what a kind of enemy has no use for is left alone.
    struct EnemySettings {
        std::string waypoints;  // the patrol route, a waypoint group of the level
        bool standWatch = false;
        bool huntPlayer = false;
        float speed = 0;  // metres per second; 0 keeps the template's
    };
    struct Enemy {
        Placement placement;
        EnemySettings settings;
    };
    /// An enemy spawner; a wave spawner's template and settings are its wave's.
    struct Spawner {
        Placement placement;  // its name is what the waves call it by
        float delay = 30;     // seconds between two creations
        int maxActive = 3;    // of its enemies alive at once
        int total = -1;       // enemies to create in all; below 0 without end
        bool huntPlayer = false;
        std::string waypoints;  // a patrol route handed to its enemies
        int firstWaypoint = 1;
    };
    /// One wave: an entry per wave spawner, in the order of `Waves::spawners`.
    struct Wave {
        std::vector<int> counts, loads;
        std::vector<float> delays;
        std::vector<std::string> templates;
    };
    /// The spawners the waves drive, and the waves in order (none: the level has no waves).
    struct Waves {
        std::vector<std::string> spawners;
        std::vector<Wave> list;
        float warmup = 30;  // seconds of count-down before a wave is let go
    };
    /// Enemies (or groups of them) kept hidden until the player walks into a volume, or,
    /// with `item`, takes the pickup of that name.
    struct Trigger {
        std::string name;
        Vec3 position{0}, size{1};
        std::string item;
        std::vector<std::string> enemies;
    };
    /// A level script attached to a level object, with the objects its fields name.
    struct Script {
        std::string script;
        std::string on = "otherobject";
        std::map<std::string, std::string> objects;  // field -> object of the level
        std::map<std::string, float> values;         // field -> number
    };
    /// A scripted threat placed from its template (SuicideBomber, Screamer, Snowman,
    /// ZombieCar, Hostage, DecorZombie, ZombieSpawnerPoints) with the settings of its kind.
    struct Threat {
        Placement placement;
        /// ZombieCar: where it crashes and where it comes to rest; ZombieSpawnerPoints: the
        /// points its zombies come from, in turn.
        std::vector<Vec3> points;
        Vec3 runTo{0};                      // Hostage: where it runs once freed
        std::vector<std::string> captors;   // Hostage: the enemies whose kills free it
        int rescueAfterKills = 2;           // Hostage
        std::vector<std::string> templates; // ZombieSpawnerPoints: the zombies it makes
        float interval = 3;                 // ZombieSpawnerPoints: seconds between two
        int total = -1;                     // ZombieSpawnerPoints: in all; below 0 without end
        float seeDistance = 60;             // Snowman: how near it rises when seen
        std::string animation;              // DecorZombie: the one animation it plays
    };
    /// What skipping the intro removes ("destroy") and silences ("silence").
    struct SkipList {
        std::vector<std::string> destroy, silence;
    };

    std::string name;
    LightingMood mood;
    std::string weather = "clear";  // "clear", "fog", "rain" or "snow" (these two fall)
    Vec3 playerPosition{0};
    float playerHeading = 0;
    float minimumX = -60, maximumX = 60;
    std::vector<Vec3> flyoverMove, flyoverLook;
    std::string flyoverWaves;  // a hidden group switched on when the fly-over ends
    std::vector<Group> groups;
    std::vector<Block> blocks;
    std::vector<Lamp> lamps;
    std::vector<Fire> fires;
    std::vector<Sound> sounds;
    /// The level's beds of sound ("ambient.wind", "ambient.sirens"...), looped everywhere
    /// under the mission music.
    std::vector<std::string> ambience;
    std::vector<Placement> props, pickups;
    std::map<std::string, std::vector<Vec3>> waypoints;  // route name -> points in order
    std::vector<Enemy> enemies;
    Placement finalZombie;
    std::vector<Spawner> spawners;
    Waves waves;
    std::vector<Trigger> triggers;
    std::vector<Script> scripts;
    std::vector<Threat> threats;
    SkipList skip;
    /// Groups of enemies (by name) cleared one after the other: only the first is about at
    /// the start, and each next one comes out once the kills reach the size of the one before.
    std::vector<std::vector<std::string>> targetAreas;
    /// What the end cut-scene shows: "pullaway" (the view alone), "survivors" or "helicopter".
    std::string ending = "pullaway";

    /// Reads a level file; throws DataError naming the file and the field, including any
    /// number or list beyond what a level can hold.
    static LevelTemplate load(const std::filesystem::path& file);
    static LevelTemplate read(const DataFile& data);
};

}  // namespace velkrin::content
