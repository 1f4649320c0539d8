#pragma once
#include <vector>

#include "platform/math/Math.h"

namespace velkrin {

/// A path over the navmesh as its corner points, start and end included.
struct NavPath {
    enum class Status { None, Partial, Complete };
    Status status = Status::None;
    std::vector<Vec3> corners;

    bool found() const { return status != Status::None; }
    float length() const {
        float sum = 0;
        for (size_t i = 1; i < corners.size(); ++i)
            sum += glm::distance(corners[i - 1], corners[i]);
        return sum;
    }
};

}  // namespace velkrin
