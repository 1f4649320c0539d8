#pragma once
#include <cstdint>
#include <initializer_list>

namespace velkrin {

/// A set of the 32 object layers, one bit per layer, as casts and contacts filter them.
using LayerMask = uint32_t;

namespace layers {

inline constexpr int kCount = 32;
inline constexpr LayerMask kAll = 0xFFFFFFFFu;
/// Layer 2 is left out of the default cast mask, as its name says.
inline constexpr int kIgnoreRaycast = 2;
inline constexpr LayerMask kDefaultCastMask = kAll & ~(1u << kIgnoreRaycast);

constexpr LayerMask bit(int layer) {
    return 1u << layer;
}
constexpr LayerMask mask(std::initializer_list<int> list) {
    LayerMask m = 0;
    for (int l : list) m |= bit(l);
    return m;
}
constexpr bool contains(LayerMask m, int layer) {
    return (m & bit(layer)) != 0;
}

}  // namespace layers

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

}  // namespace velkrin
