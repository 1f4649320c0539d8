/*
 * Checks that a path's curve meets its points, keeps straight lines straight, bends smoothly at
 * corners and copes with no point or one. Progress from 0 to 1 is shared equally among the
 * segments, whatever their lengths.
 */
#include <gtest/gtest.h>

#include "platform/tween/CatmullRomPath.h"

namespace velkrin {
namespace {

void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(CatmullRomPathTest, PassesThroughEveryPointAtEvenProgress) {
    std::vector<Vec3> points{{0, 0, 0}, {10, 2, 0}, {12, 5, 8}, {4, 1, 14}, {-3, 0, 9}};
    // The second path ends where it began, so a closed loop is covered too.
    for (const auto& path :
         {CatmullRomPath(points), CatmullRomPath({{0, 0, 0}, {5, 0, 0}, {5, 0, 5}, {0, 0, 0}})}) {
        const auto& p = path.points();
        for (size_t i = 0; i < p.size(); ++i)
            expectNear(path.pointAt(static_cast<float>(i) / (p.size() - 1)), p[i]);
    }
}

TEST(CatmullRomPathTest, MirroredEndsKeepAStraightPathStraight) {
    CatmullRomPath path({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    // Two segments share the progress: 0.25 is halfway along the first, x = 5, and 0.9 is 0.8 of
    // the second, x = 10 + 8.
    expectNear(path.pointAt(0.25f), {5, 0, 0});
    expectNear(path.pointAt(0.9f), {18, 0, 0});
    expectNear(path.pointAt(-1.0f), {0, 0, 0});  // clamped
}

TEST(CatmullRomPathTest, CurvesSmoothlyBetweenPoints) {
    CatmullRomPath path({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    Vec3 mid = path.pointAt(0.25f);
    EXPECT_GT(mid.x, 0.0f);
    EXPECT_LT(mid.x, 10.0f);
    EXPECT_LT(mid.z, 0.0f);  // bows outwards before turning the corner
}

TEST(CatmullRomPathTest, DegeneratePaths) {
    expectNear(CatmullRomPath().pointAt(0.5f), {0, 0, 0});
    expectNear(CatmullRomPath({{1, 2, 3}}).pointAt(0.5f), {1, 2, 3});
}

}  // namespace
}  // namespace velkrin
