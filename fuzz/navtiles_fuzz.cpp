// Kept navmesh tiles: whatever a kept file holds (with a checksum that agrees), the bake
// that finds it either takes tiles Detour can use or bakes anew, and paths are found on
// the result. The seed is a real bake's payload.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzInput.h"
#include "KeptPayload.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/physics/TriangleMesh.h"

namespace {

namespace fs = std::filesystem;

/// A floor with a wall across it, and the one kept file its bake leaves in the folder.
struct Level {
    velkrin::fuzz::ScratchFile folder{"navtiles"};
    velkrin::TriangleMesh geometry;
    velkrin::NavMeshSettings settings;
    fs::path kept;
    std::string head;  // the kept file's header, which names the recipe

    Level() {
        geometry.addBox(glm::translate(velkrin::Mat4(1), velkrin::Vec3(0, -0.5f, 0)),
                        velkrin::Vec3(8, 0.5f, 8));
        geometry.addBox(glm::translate(velkrin::Mat4(1), velkrin::Vec3(0, 1, 0)),
                        velkrin::Vec3(3, 1, 0.25f));
        settings.tileSize = 16;
        settings.threads = 1;
        settings.cacheFolder = folder.path();
        settings.cacheName = "fuzz";
        velkrin::NavMesh().bake(geometry, settings);
        kept = fs::directory_iterator(folder.path())->path();
        std::ifstream in(kept, std::ios::binary);
        head.resize(std::string("VELKRIN navmesh").size() + 12);
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Level level;
    velkrin::fuzz::writeKept(level.kept, level.head, velkrin::fuzz::text(data, size));
    velkrin::NavMesh mesh;
    if (mesh.bake(level.geometry, level.settings))
        mesh.findPath(velkrin::Vec3(0, 0, -5), velkrin::Vec3(0, 0, 5));
    return 0;
}
