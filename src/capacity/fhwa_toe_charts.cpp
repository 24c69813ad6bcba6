// FHWA toe charts after Nordlund (FHWA driven pile manual): N'q, the limiting
// unit toe resistance q_L and alpha_t, read by clamped piecewise-linear
// interpolation. The chart values are single-precision readings of the
// published curves; alpha_t is read in phi within a penetration-ratio
// column, then linearly in D/b between the columns 20, 30 and 45.
#include "capacity/fhwa_toe_charts.hpp"

#include <array>

#include "capacity/chart_lookup.hpp"

namespace doran {
namespace {

constexpr std::array<double, 13> fhwa_nq_prime_phi = {
    15.0, 17.5, 20.0, 22.5, 25.0, 27.5, 30.0, 32.5, 35.0, 37.5, 40.0, 42.5, 45.0};
constexpr std::array<double, 13> fhwa_nq_prime_table = {
    4.8f, 6.2f, 8.2f, 12.0f, 15.0f, 21.0f, 30.0f, 43.0f, 64.0f, 98.0f, 160.0f, 265.0f, 475.0f};
static_assert(fhwa_nq_prime_phi.size() == fhwa_nq_prime_table.size());

constexpr std::array<double, 12> fhwa_toe_limit_phi = {
    30.0, 31.25, 32.5, 33.75, 35.0, 36.25, 37.5, 38.75, 40.0, 41.25, 42.5, 43.75};
constexpr std::array<double, 12> fhwa_toe_limit_table = {
    6.66f, 11.25f, 20.0f, 32.5f, 53.8f, 81.3f, 117.5f, 159.5f, 208.8f, 262.5f, 318.8f, 368.8f};
static_assert(fhwa_toe_limit_phi.size() == fhwa_toe_limit_table.size());

// alpha_t by friction angle (rows) in three penetration-ratio columns.
struct NordlundTables {
  static constexpr std::array<double, 13> phi = {
      20.0, 20.5, 22.5, 25.0, 27.5, 30.0, 32.5, 35.0, 36.5, 37.5, 40.0, 42.5, 45.0};
  static constexpr std::array<double, 3> nordlund_alpha_t_columns = {20.0, 30.0, 45.0};
  static constexpr std::array<std::array<double, 13>, 3> nordlund_alpha_t_table = {{
      // D/b = 20
      {0.365f, 0.375f, 0.416f, 0.47f, 0.525f, 0.58f, 0.637f, 0.68f, 0.7f, 0.715f, 0.75f,
       0.78f, 0.8f},
      // D/b = 30
      {0.256f, 0.267f, 0.319f, 0.389f, 0.4f, 0.52f, 0.605f, 0.67f, 0.7f, 0.715f, 0.75f,
       0.78f, 0.8f},
      // D/b = 45
      {0.177f, 0.19f, 0.242f, 0.318f, 0.4f, 0.49f, 0.578f, 0.66f, 0.7f, 0.715f, 0.75f,
       0.78f, 0.8f},
  }};
  static_assert(nordlund_alpha_t_table.size() == nordlund_alpha_t_columns.size());
  static_assert(nordlund_alpha_t_table[0].size() == phi.size());
  static_assert(nordlund_alpha_t_table[1].size() == phi.size());
  static_assert(nordlund_alpha_t_table[2].size() == phi.size());
};

}  // namespace

double fhwa_nq_prime(double phi) {
  return read_chart(fhwa_nq_prime_phi, fhwa_nq_prime_table, phi);
}

double fhwa_limit_toe_resistance(double phi) {
  return read_chart(fhwa_toe_limit_phi, fhwa_toe_limit_table, phi);
}

double nordlund_alpha_t(double phi, double depth_ratio) {
  const auto& columns = NordlundTables::nordlund_alpha_t_columns;
  // D/b < 30 reads column 20 (also below 20), 30 <= D/b < 45 column 30,
  // D/b >= 45 column 45.
  std::size_t column = 0;
  if (depth_ratio >= columns[2]) {
    column = 2;
  } else if (depth_ratio >= columns[1]) {
    column = 1;
  }
  const double here =
      read_chart(NordlundTables::phi, NordlundTables::nordlund_alpha_t_table[column], phi);
  if (column + 1 >= columns.size() || !(depth_ratio > columns[0])) return here;
  // 20 < D/b < 45: linear in D/b towards the next column.
  const double next =
      read_chart(NordlundTables::phi, NordlundTables::nordlund_alpha_t_table[column + 1], phi);
  return here + (next - here) * (depth_ratio - columns[column]) /
                    (columns[column + 1] - columns[column]);
}

}  // namespace doran
