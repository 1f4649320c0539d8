#include "content/levels/LevelTemplate.h"

#include "platform/data/DataFile.h"

namespace velkrin::content {

namespace {
Vec3 vec3(const DataNode& n) {
    if (n.size() != 3) n.fail("expected three numbers [x, y, z]");
    return {n[0].asFloat(), n[1].asFloat(), n[2].asFloat()};
}

std::vector<Vec3> points(const DataNode& n) {
    std::vector<Vec3> out;
    for (size_t i = 0; i < n.size(); ++i) out.push_back(vec3(n[i]));
    if (out.size() < 2) n.fail("a path needs at least two points");
    return out;
}

Color color(const DataNode& n) {
    if (n.size() != 3) n.fail("expected three numbers [r, g, b]");
    return {n[0].asFloat(), n[1].asFloat(), n[2].asFloat(), 1};
}

LevelTemplate::Placement placement(const DataNode& n) {
    return {n["template"].asString(), vec3(n["position"]), n.get("yaw", 0.0f)};
}
}  // namespace

LevelTemplate LevelTemplate::load(const std::filesystem::path& file) {
    DataFile data = DataFile::load(file);
    DataNode root = data.root();
    LevelTemplate t;
    t.name = root["name"].asString();
    DataNode player = root["player"];
    t.playerPosition = vec3(player["position"]);
    t.playerHeading = player.get("heading", 0.0f);
    t.minimumX = player.get("minimumX", -60.0f);
    t.maximumX = player.get("maximumX", 60.0f);
    t.flyoverMove = points(root["flyover"]["move"]);
    t.flyoverLook = points(root["flyover"]["look"]);
    DataNode blocks = root["blocks"];
    for (size_t i = 0; i < blocks.size(); ++i) {
        DataNode b = blocks[i];
        Block block;
        block.name = b["name"].asString();
        block.mesh = b.get("mesh", block.mesh);
        block.material = b.get("material", block.material);
        block.position = vec3(b["position"]);
        block.size = vec3(b["size"]);
        block.yaw = b.get("yaw", 0.0f);
        if (b.has("tint")) block.tint = color(b["tint"]);
        block.solid = b.get("solid", true);
        t.blocks.push_back(block);
    }
    if (root.has("lamps")) {
        DataNode lamps = root["lamps"];
        for (size_t i = 0; i < lamps.size(); ++i)
            t.lamps.push_back({vec3(lamps[i]["position"]), lamps[i].has("color")
                                                               ? color(lamps[i]["color"])
                                                               : Lamp{}.color,
                               lamps[i].get("range", 12.0f)});
    }
    DataNode enemies = root["enemies"];
    for (size_t i = 0; i < enemies.size(); ++i) t.enemies.push_back(placement(enemies[i]));
    t.finalZombie = placement(root["finalZombie"]);
    return t;
}

}  // namespace velkrin::content
