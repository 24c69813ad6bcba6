// US Army Corps of Engineers design method for driven piles, side resistance.
#include "capacity/usace.hpp"

#include <iterator>

#include "model/analysis.hpp"

namespace doran {

namespace {

// Bearing capacity factor Nq by friction angle phi (deg).
constexpr double kUsaceNqPhi[] = {0.0, 5.0, 10.0, 15.0, 20.0, 30.0, 32.0,
                                  36.0, 38.0, 39.0, 40.0, 45.0, 50.0};
constexpr double kUsaceNq[] = {1.0,  1.6f, 2.7f, 4.4f, 7.4f, 23.0, 30.0,
                               56.0, 68.0, 79.0, 88.0, 200.0, 415.1f};
static_assert(std::size(kUsaceNqPhi) == std::size(kUsaceNq));

}  // namespace

double usace_nq_from_phi(double phi) {
  constexpr std::size_t n = std::size(kUsaceNqPhi);
  // phi <= 0
  if (phi <= kUsaceNqPhi[0]) return kUsaceNq[0];
  for (std::size_t i = 1; i < n; ++i) {
    // phi(i-1) < phi <= phi(i)
    if (phi <= kUsaceNqPhi[i]) {
      return kUsaceNq[i - 1] +
             (phi - kUsaceNqPhi[i - 1]) * (kUsaceNq[i] - kUsaceNq[i - 1]) / (kUsaceNqPhi[i] - kUsaceNqPhi[i - 1]);
    }
  }
  // phi > 50
  return kUsaceNq[n - 1];
}

}  // namespace doran
