// Finds the sublayer that holds a depth as the toe computations do: the
// sublayer thicknesses summed from the ground surface, and the first
// sublayer whose bottom lies no more than 1e-6 above the depth (a depth on a
// boundary belongs to the upper sublayer). The sums are formed once, in the
// same order as a search from the surface forms them, so every depth finds
// the same sublayer and the same bottom depth as that search.
#pragma once

#include "model/analysis.hpp"

namespace doran {

class SublayerLocator {
 public:
  explicit SublayerLocator(const Sublayer& seg);

  int count() const { return n_; }
  // The sublayer holding z, or 0 below the deepest sublayer.
  int find(double z) const;
  // The same, searched from `hint` (the answer of the previous search of a
  // sweep down the pile, 1 to start with): depths that move a few sublayers
  // at a time are found in a step or two. The hint is set to the answer.
  int find(double z, int& hint) const;
  // The bottom of sublayer s as the thicknesses from the surface sum to it.
  double bottom(int s) const { return bottom_(s); }
  double thickness(int s) const { return thickness_(s); }

  // A (top, bottom) per-sublayer table read at depth z: linear inside the
  // sublayer holding z; below the deepest sublayer its bottom value.
  double value_at(const Table<Ends, kMaxSublayers>& values, double z) const;
  double value_at(const Table<Ends, kMaxSublayers>& values, double z, int& hint) const;

 private:
  int n_ = 0;
  bool ascending_ = true;  // every thickness positive: the sums only grow
  Table<double, kMaxSublayers> thickness_;
  Table<double, kMaxSublayers> bottom_;

  double value_in(const Table<Ends, kMaxSublayers>& values, int s, double z) const;
};

}  // namespace doran
