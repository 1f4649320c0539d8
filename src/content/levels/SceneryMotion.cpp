/*
 * Sets a finished level's named parts in motion by attaching small behaviour components to them.
 * addSceneryMotion walks the level once, sends lights to animateLight and parts without a collider
 * to animatePart, and derives the phase from the part's place in the walk. Names are sorted by
 * motionOf, which blockMoves shares, so the answer about what must stay out of the static batches
 * and the choice of what to animate come from the same list.
 */
#include "content/levels/SceneryMotion.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "scenery/BlinkingSign.h"
#include "scenery/FlickerLight.h"
#include "scenery/WindSway.h"

namespace velkrin::content {

namespace {
enum class Motion { None, Crown, Awning, Door, Monitor, Beacon, Billboard };

// The match is exact and case-sensitive. An unlisted name gives None, which leaves the part still
// and makes blockMoves return false.
Motion motionOf(const std::string& name) {
    if (name == "Crown") return Motion::Crown;
    if (name == "Awning") return Motion::Awning;
    if (name == "Door" || name == "LoadingDoor") return Motion::Door;
    if (name == "Monitor") return Motion::Monitor;
    if (name == "Beacon") return Motion::Beacon;
    if (name == "Billboard") return Motion::Billboard;
    return Motion::None;
}

void sway(Object& o, const Vec3& axis, float degrees, float frequency, float gustiness,
          float phase) {
    auto* s = o.addComponent<WindSway>();
    s->axis = axis;
    s->degrees = degrees;
    s->frequency = frequency;
    s->gustiness = gustiness;
    s->phase = phase;
}

void blink(Object& o, BlinkingSign::Style style, float period, float dim, float phase) {
    auto* b = o.addComponent<BlinkingSign>();
    b->style = style;
    b->period = period;
    b->dim = dim;
    b->phase = phase;
}

/// A new node at `point` that the part hangs from, so that it turns about that point.
Object& pivotAt(Engine& e, Object& part, const char* name, const Vec3& point) {
    Object* pivot = e.createObject(name, part.parent());
    pivot->transform().setPosition(point);
    part.setParent(pivot);
    return *pivot;
}

void animatePart(Engine& e, Object& o, Motion motion, float phase) {
    switch (motion) {
        case Motion::Crown: {  // the whole tree bends from the ground
            // Zeroing y puts the pivot at height 0 under the crown: a crown at (3, 5, 2) gets its
            // foot at (3, 0, 2), so it swings over the ground instead of turning about its own
            // position.
            Vec3 foot = o.transform().position() * Vec3(1, 0, 1);
            sway(pivotAt(e, o, "TreeFoot", foot), {1, 0, 0.4f}, 2.5f, 0.18f, 0.6f, phase);
            break;
        }
        case Motion::Awning: sway(o, {1, 0, 0}, 4, 0.7f, 0.7f, phase); break;
        case Motion::Door: {  // on its hinge at one edge
            Transform& t = o.transform();
            // Half the z scale along forward leads from the door's centre to one edge, 0.6 for a z
            // scale of 1.2. Turning about the centre would make it move like a revolving door.
            Vec3 edge = t.position() + t.forward() * (t.localScale().z * 0.5f);
            sway(pivotAt(e, o, "DoorHinge", edge), {0, 1, 0}, 3, 0.12f, 0.8f, phase);
            break;
        }
        case Motion::Monitor: blink(o, BlinkingSign::Style::Screen, 1.6f, 0.45f, phase); break;
        case Motion::Beacon: blink(o, BlinkingSign::Style::Blink, 0.9f, 0.2f, phase); break;
        case Motion::Billboard: blink(o, BlinkingSign::Style::Screen, 4.0f, 0.7f, phase); break;
        case Motion::None: break;
    }
}

/// A fire's glow wavers; one lamp in three is failing and the rest burn steadily.
void animateLight(Object& o, int lampIndex, float phase) {
    bool glow = o.name() == "Glow";
    // Counting from 0, lamps 1, 4, 7 and so on fail; the others get no component. A glow passes
    // whatever its index and keeps FlickerLight's default style and depth.
    if (!glow && lampIndex % 3 != 1) return;
    auto* f = o.addComponent<FlickerLight>();
    f->phase = phase;
    if (glow) return;
    f->style = FlickerLight::Style::FailingLamp;
    f->depth = 0.85f;
}

// Lists a parent before its children, depth first, so phases and lamp numbers follow the level's
// hierarchy and shift when parts are inserted.
void collect(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (int i = 0; i < o.childCount(); ++i) collect(*o.child(i), out);
}
}  // namespace

bool blockMoves(const std::string& name) { return motionOf(name) != Motion::None; }

void addSceneryMotion(Engine& e, Object& level) {
    std::vector<Object*> all;  // gathered first: hanging a door adds a node
    collect(level, all);
    int lamps = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        Object& o = *all[i];
        float phase = float(i) * 0.618f;  // neighbours never move in step
        // Only lamps that carry a Light advance the count; one without falls through to the last
        // branch, where its name maps to None.
        if (o.name() == "Lamp" && o.getComponent<Light>())
            animateLight(o, lamps++, phase);
        else if (o.name() == "Glow" && o.getComponent<Light>())
            animateLight(o, 0, phase);
        else if (!o.getComponent<Collider>())  // solid parts stay where the physics has them
            animatePart(e, o, motionOf(o.name()), phase);
    }
}

}  // namespace velkrin::content
