#pragma once
#include <vector>

#include "content/levels/LevelTemplate.h"
#include "platform/core/Component.h"

namespace velkrin {
class MonsterTrigger;
}

namespace velkrin::content {

/// Made last in a level: when the level wakes (its enemies placed by then), attaches the
/// level's scripts to the objects they sit on, points their fields at the objects they
/// switch, fills the intro's skip list and groups the enemies of target areas. Objects are found by name within the level.
class LevelLinks : public Component {
public:
    /// Enemies a monster trigger keeps hidden: its volume's, or the trap on the pickup `item`.
    struct HeldEnemies {
        Ref<MonsterTrigger> volume;
        std::string item;
        std::vector<std::string> enemies;
    };
    std::vector<LevelTemplate::Script> scripts;
    LevelTemplate::SkipList skip;
    std::vector<HeldEnemies> held;
    std::vector<std::vector<std::string>> targetAreas;

    void awake() override;

private:
    Object* find(const std::string& name) const;
    void attach(const LevelTemplate::Script& script) const;
    void fillSkipList() const;
    void holdEnemies(const HeldEnemies& h) const;
    void buildTargetAreas();
};

}  // namespace velkrin::content
