#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace velkrin {

class AudioSource;

/// On a level's "otherobject": what skipping the intro removes and silences.
class Skip : public Component {
public:
    std::vector<Ref<Object>> DeleteGameobject;
    std::vector<Ref<AudioSource>> SkipSound;
    void skip();
};

}  // namespace velkrin
