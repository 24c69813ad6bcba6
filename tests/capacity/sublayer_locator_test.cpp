#include "capacity/sublayer_locator.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/analysis.hpp"

namespace doran {
namespace {

// The search as the toe computations state it: thicknesses (bottom - top)
// summed from the ground surface for every depth, the first sublayer whose
// summed bottom lies no more than 1e-6 (single precision) above z; inside it
// V_top + (V_bottom - V_top) x (z - Z + t) / t; below the deepest sublayer its
// bottom value.
struct SurfaceSearch {
  int s = 0;
  double value = 0.0;
};

SurfaceSearch search_from_surface(const Sublayer& seg, const Table<Ends, kMaxSublayers>& v, double z) {
  double depth = 0.0;
  for (int s = 1; s <= seg.n_segments; ++s) {
    const double t = seg.seg_bottom_depth(s) - seg.seg_top_depth(s);
    depth += t;
    if (z - depth <= static_cast<double>(1e-6f)) {
      return {s, v(s).top + (v(s).bottom - v(s).top) * (z - depth + t) / t};
    }
  }
  return {0, v(seg.n_segments).bottom};
}

// n sublayers built as the sublayer profile builds them (each top the
// previous bottom, bottom = top + spacing), so that the thicknesses and their
// sums carry rounding; values with a different slope in every sublayer.
std::unique_ptr<Analysis> profile(int n, double spacing) {
  auto a = std::make_unique<Analysis>();
  a->seg.n_segments = n;
  double t = 0.0;
  for (int k = 1; k <= n; ++k) {
    a->seg.seg_top_depth(k) = t;
    a->seg.seg_bottom_depth(k) = t + spacing;
    t = a->seg.seg_bottom_depth(k);
    a->tip_work.plug_friction_cum(k) = Ends{std::sqrt(k), std::sqrt(k + 0.7)};
  }
  return a;
}

// Depths around every boundary (on it, within and beyond the tolerance on
// both sides), inside every sublayer, above the surface and below the
// deepest sublayer.
std::vector<double> probe_depths(const Sublayer& seg) {
  std::vector<double> z = {-1.0, -1e-7, 0.0, 1e-7};
  double depth = 0.0;
  for (int s = 1; s <= seg.n_segments; ++s) {
    const double t = seg.seg_bottom_depth(s) - seg.seg_top_depth(s);
    depth += t;
    for (double d : {-2e-6, -1e-6, -5e-7, 0.0, 5e-7, 9.9e-7, 1e-6, 1.1e-6, 2e-6}) z.push_back(depth + d);
    z.push_back(depth - 0.37 * t);
  }
  z.push_back(depth + 0.5);
  z.push_back(depth + 1000.0);
  return z;
}

void expect_as_from_surface(const Analysis& a) {
  const SublayerLocator locator(a.seg);
  const std::vector<double> depths = probe_depths(a.seg);
  for (double z : depths) {
    SCOPED_TRACE(testing::Message() << "z = " << z);
    const SurfaceSearch ref = search_from_surface(a.seg, a.tip_work.plug_friction_cum, z);
    EXPECT_EQ(locator.find(z), ref.s);
    // bit for bit, not merely close
    EXPECT_EQ(locator.value_at(a.tip_work.plug_friction_cum, z), ref.value);
  }
  // The searches from the previous answer find the same: sweeps down and up
  // the probes, one step at a time and in strides that leave the hint far
  // behind.
  for (const std::size_t stride : {std::size_t{1}, std::size_t{37}}) {
    for (const bool down : {true, false}) {
      int hint = 1;
      for (std::size_t start = 0; start < stride; ++start) {
        for (std::size_t i = start; i < depths.size(); i += stride) {
          const double z = depths[down ? i : depths.size() - 1 - i];
          SCOPED_TRACE(testing::Message() << "z = " << z << " from hint " << hint);
          const SurfaceSearch ref = search_from_surface(a.seg, a.tip_work.plug_friction_cum, z);
          EXPECT_EQ(locator.find(z, hint), ref.s);
          EXPECT_EQ(locator.value_at(a.tip_work.plug_friction_cum, z, hint), ref.value);
        }
      }
    }
  }
}

TEST(SublayerLocator, FindsWhatTheSearchFromTheSurfaceFinds) {
  // a battered grid of 500 sublayers: 0.3 x cos 20 deg = 0.2819077862357725 m
  expect_as_from_surface(*profile(500, 0.3 * std::cos(20.0 / 57.2958f)));
  // 1 ft sublayers: exact sums, the boundaries land on the node depths
  expect_as_from_surface(*profile(40, 1.0));
  // one sublayer
  expect_as_from_surface(*profile(1, 0.9397));
}

TEST(SublayerLocator, ThicknessesThatDoNotGrowFallBackToTheSearch) {
  // a sublayer without thickness and one upside down: the sums do not only
  // grow, and the first sublayer that passes the test is still the answer
  auto a = profile(6, 1.0);
  a->seg.seg_bottom_depth(3) = a->seg.seg_top_depth(3);        // t = 0
  a->seg.seg_bottom_depth(5) = a->seg.seg_top_depth(5) - 0.5;  // t = -0.5
  const SublayerLocator locator(a->seg);
  // summed bottoms 1, 2, 2, 3, 2.5, 3.5: depth 2.5 passes first at sublayer 4
  EXPECT_EQ(locator.find(2.5), 4);
  EXPECT_EQ(locator.find(2.0), 2);
  EXPECT_EQ(locator.find(3.2), 6);
  EXPECT_EQ(locator.find(3.6), 0);
  // below the deepest sublayer: its bottom value
  EXPECT_EQ(locator.value_at(a->tip_work.plug_friction_cum, 3.6), std::sqrt(6.7));
}

TEST(SublayerLocator, NoSublayers) {
  auto a = profile(0, 1.0);
  const SublayerLocator locator(a->seg);
  EXPECT_EQ(locator.find(0.0), 0);
  EXPECT_EQ(locator.value_at(a->tip_work.plug_friction_cum, 1.0), 0.0);
}

}  // namespace
}  // namespace doran
