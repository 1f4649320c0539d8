#pragma once
#include <vector>

#include "content/levels/LevelTemplate.h"
#include "platform/core/Component.h"

namespace velkrin::content {

/// Made last in a level: when the level wakes (its enemies placed by then), attaches the
/// level's scripts to the objects they sit on, points their fields at the objects they
/// switch, and fills the intro's skip list. Objects are found by name within the level.
class LevelLinks : public Component {
public:
    std::vector<LevelTemplate::Script> scripts;
    LevelTemplate::SkipList skip;

    void awake() override;

private:
    Object* find(const std::string& name) const;
    void attach(const LevelTemplate::Script& script) const;
    void fillSkipList() const;
};

}  // namespace velkrin::content
