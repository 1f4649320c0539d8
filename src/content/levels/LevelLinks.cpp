/*
 * Connects a level's objects by name once the level wakes. It attaches the listed scripts and sets
 * their fields, then fills the skip list, hands held enemies to their triggers and groups the
 * target areas. Every lookup goes through one search below this object's parent, and a name that
 * is not found is logged and passed over.
 */
#include "content/levels/LevelLinks.h"

#include "content/levels/LevelScripts.h"
#include "enemies/MonsterItemTrap.h"
#include "enemies/MonsterTrigger.h"
#include "mission/Skip.h"
#include "mission/Target.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace velkrin::content {

namespace {
// Searches depth first and does not test the root itself. When two objects share a name, the first
// one met wins, a child's whole subtree coming before its next sibling.
Object* findBelow(Object& root, const std::string& name) {
    for (int i = 0; i < root.childCount(); ++i) {
        Object* c = root.child(i);
        if (c->name() == name) return c;
        if (Object* found = findBelow(*c, name)) return found;
    }
    return nullptr;
}
}  // namespace

void LevelLinks::awake() {
    for (const auto& script : scripts) attach(script);
    fillSkipList();
    for (const auto& h : held) holdEnemies(h);
    buildTargetAreas();
}

void LevelLinks::buildTargetAreas() {
    if (targetAreas.empty()) return;
    auto* areas = object().addComponent<Target>();
    for (const auto& names : targetAreas) {
        // An area is added even if none of its names are found, so area numbers still match the
        // level's list.
        GP_TargetArea area;
        for (const auto& name : names)
            if (Object* o = find(name)) area.Enemyies.emplace_back(o);
        areas->GPTargetArea.push_back(std::move(area));
    }
}

void LevelLinks::holdEnemies(const HeldEnemies& h) const {
    std::vector<Ref<Object>> enemies;
    for (const auto& name : h.enemies)
        if (Object* o = find(name)) enemies.push_back(o);
    // A volume takes precedence, and the item's name is looked up only without one. If the item is
    // missing too, the enemies found are dropped.
    if (h.volume) {
        h.volume->npcsToTrigger = enemies;
    } else if (Object* item = find(h.item)) {
        item->addComponent<MonsterItemTrap>()->npcsToTrigger = enemies;
    }
}

Object* LevelLinks::find(const std::string& name) const {
    Object* level = object().parent();
    Object* found = level ? findBelow(*level, name) : nullptr;
    // A placement whose template is missing leaves its name unused; the level plays on.
    if (!found) log::warn(level ? level->name() : "level", ": no object named \"", name, "\"");
    return found;
}

void LevelLinks::attach(const LevelTemplate::Script& script) const {
    Object* holder = find(script.on);
    if (!holder) return;
    Component* instance = levelScripts::attach(script.script, *holder);
    if (!instance) return;
    // A target that is not found is passed on as null, which leaves that field empty while the
    // rest of the script is still set up.
    for (const auto& [field, name] : script.objects)
        levelScripts::setObject(*instance, script.script, field, find(name));
    for (const auto& [field, value] : script.values)
        levelScripts::setNumber(*instance, script.script, field, value);
}

void LevelLinks::fillSkipList() const {
    Object* other = find("otherobject");
    auto* list = other ? other->getComponent<Skip>() : nullptr;
    // Needs a Skip component already on "otherobject"; without one the level gets no skip list.
    if (!list) return;
    for (const auto& name : skip.destroy)
        if (Object* o = find(name)) list->DeleteGameobject.push_back(o);
    for (const auto& name : skip.silence)
        if (Object* o = find(name))
            if (auto* source = o->getComponentInChildren<AudioSource>(true))
                list->SkipSound.push_back(source);
}

}  // namespace velkrin::content
