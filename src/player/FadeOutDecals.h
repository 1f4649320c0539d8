#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

class MeshRenderer;

/// On a bullet-hole decal (the first child of a pooled holder): opaque for `markDuration`
/// seconds, fades out over one more, and the holder goes back to the pool once
/// `markDuration` has passed again.
class FadeOutDecals : public Behaviour {
public:
    int markDuration = 10;
    float startTime = 0;
    Ref<MeshRenderer> RendererComponent;
    Ref<Object> parentObj;

    void awake() override;
    void update() override;
    void InitializeDecal();
};

}  // namespace velkrin
