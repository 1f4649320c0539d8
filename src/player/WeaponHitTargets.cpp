/*
 * Stores ordered tests per layer and runs a hit through those of its target's layer, ignoring
 * layers outside the table.
 */
#include "player/WeaponHitTargets.h"

namespace velkrin {

void WeaponHitTargets::addTest(int layer, std::vector<Kind> kinds) {
    if (layer < 0 || layer >= layers::kCount) return;
    tests_[layer].push_back(std::move(kinds));
}

bool WeaponHitTargets::dispatch(const WeaponHit& hit) const {
    int layer = hit.target.layer();
    if (layer < 0 || layer >= layers::kCount) return false;
    bool marker = false;
    for (const auto& test : tests_[layer])
        for (const Kind& kind : test) {
            if (!kind.apply(hit)) continue;
            marker = marker || kind.hitMarker;
            // Ends this test only; later tests on the layer still run and may damage the same
            // target again.
            break;
        }
    return marker;
}

bool WeaponHitTargets::handlesLayer(int layer) const {
    return layer >= 0 && layer < layers::kCount && !tests_[layer].empty();
}

}  // namespace velkrin
