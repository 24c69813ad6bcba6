#include "capacity/sublayer_locator.hpp"

namespace doran {

SublayerLocator::SublayerLocator(const Sublayer& seg) : n_(seg.n_segments) {
  if (n_ > kMaxSublayers) n_ = kMaxSublayers;
  double depth = 0.0;
  for (int s = 1; s <= n_; ++s) {
    const double t = seg.seg_bottom_depth(s) - seg.seg_top_depth(s);
    thickness_(s) = t;
    depth += t;
    bottom_(s) = depth;
    if (!(t > 0.0)) ascending_ = false;
  }
}

int SublayerLocator::find(double z) const {
  if (!ascending_) {
    for (int s = 1; s <= n_; ++s) {
      if (z - bottom_(s) <= 1e-6f) return s;
    }
    return 0;
  }
  // The test z - bottom <= 1e-6 turns from false to true once along growing
  // bottoms: bisect for the first sublayer that passes it.
  int low = 1;
  int high = n_ + 1;  // n + 1: none passes
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (z - bottom_(mid) <= 1e-6f) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return low <= n_ ? low : 0;
}

int SublayerLocator::find(double z, int& hint) const {
  if (!ascending_ || n_ < 1) return hint = find(z);
  // The same first sublayer that passes the test (n + 1 standing for none,
  // as if it passed), walked to from the hint when it lies close by,
  // bisected for otherwise.
  auto passes = [&](int s) { return s > n_ || z - bottom_(s) <= 1e-6f; };
  constexpr int kWalk = 4;
  int s = hint < 1 ? 1 : (hint > n_ + 1 ? n_ + 1 : hint);
  const bool down = passes(s);
  for (int step = 0; step < kWalk; ++step) {
    if (down ? (s == 1 || !passes(s - 1)) : passes(s)) {
      hint = s;
      return s <= n_ ? s : 0;
    }
    s += down ? -1 : 1;
  }
  const int found = find(z);
  hint = found == 0 ? n_ + 1 : found;
  return found;
}

double SublayerLocator::value_at(const Table<Ends, kMaxSublayers>& values, double z) const {
  return value_in(values, find(z), z);
}

double SublayerLocator::value_at(const Table<Ends, kMaxSublayers>& values, double z, int& hint) const {
  return value_in(values, find(z, hint), z);
}

double SublayerLocator::value_in(const Table<Ends, kMaxSublayers>& values, int s, double z) const {
  if (s == 0) return n_ >= 1 ? values(n_).bottom : 0.0;
  const Ends v = values(s);
  const double t = thickness_(s);
  return v.top + (v.bottom - v.top) * (z - bottom_(s) + t) / t;
}

}  // namespace doran
