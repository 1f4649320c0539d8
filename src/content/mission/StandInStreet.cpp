/*
 * Builds a plain street from scaled boxes under one Level object, then marks their renderers
 * static.
 */
#include "content/mission/StandInStreet.h"

#include "content/art/ArtKit.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace velkrin::content {

void buildStandInStreet(Engine& engine) {
    art::ArtKit kit;
    auto box = kit.mesh("box");
    Object* level = engine.createObject("Level");
    art::addPart(engine, level, "Ground", box, kit.material("ground"), {0, -0.05f, 0}, {200, 0.1f, 200});
    art::addPart(engine, level, "Street", box, kit.material("asphalt"), {0, 0, 0}, {10, 0.04f, 120});
    for (float side : {-1.0f, 1.0f}) {
        // The strips meet edge to edge: the road ends at x 5, the pavement covers 5 to 8 and the
        // houses 8 to 18, mirrored on the other side.
        art::addPart(engine, level, "Sidewalk", box, kit.material("concrete"), {side * 6.5f, 0.08f, 0},
                     {3, 0.16f, 120});
        for (int i = 0; i < 7; ++i) {
            // Four heights from 6 to 13.5 m, without randomness: on the negative side i = 1 gives
            // 7 % 4 = 3, so 13.5.
            float height = 6.0f + float((i * 7 + (side > 0 ? 3 : 0)) % 4) * 2.5f;
            Color tone = (i % 2) ? Color{0.86f, 0.74f, 0.66f} : Color{0.7f, 0.72f, 0.7f};
            art::addPart(engine, level, "House", box, kit.material(i % 3 ? "brick" : "concrete"),
                         {side * 13.0f, height / 2, -48.0f + float(i) * 16.0f}, {10, height, 12},
                         tone);
        }
    }
    // Runs last, since only renderers that exist by now are found.
    for (MeshRenderer* r : level->getComponentsInChildren<MeshRenderer>(true)) r->isStatic = true;
}

}  // namespace velkrin::content
