#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace velkrin::content {

/// Marks the gun on show in the shop's list: its row is drawn in the highlight colour, every
/// other row in the list's own.
class ShopRowHighlight : public Behaviour {
public:
    /// The list's rows, in shop order (the shop's gun entries).
    std::vector<Ref<Object>> rows;
    Color normal, highlighted;

    void lateUpdate() override;
};

}  // namespace velkrin::content
