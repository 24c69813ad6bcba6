// Steps shared by the CPT-based methods (NGI, ICP/MTD, FUGRO, UWA).
#pragma once

#include <array>

#include "model/analysis.hpp"

namespace doran {

// Interface friction angle by plastic index: the ultimate angle (read by the
// MTD clay rule) and the peak angle.
struct PlasticIndexTables {
  static constexpr std::array<double, 17> plastic_index_axis = {
      0.0, 5.0, 10.0, 15.0, 20.0, 25.0, 30.0, 35.0, 40.0, 45.0, 50.0, 55.0, 60.0, 65.0, 70.0, 75.0, 80.0};
  static constexpr std::array<double, 17> delta_by_plastic_index = {
      34.0, 32.0, 29.0, 27.0, 24.5, 22.5, 20.0, 18.5, 17.0, 15.2f, 14.7f, 13.0, 12.3f, 11.5, 10.0, 9.2f, 8.5};
  static constexpr std::array<double, 17> plastic_index_axis_2 = plastic_index_axis;
  static constexpr std::array<double, 17> delta2_by_plastic_index = {
      40.0, 36.0, 31.0, 28.5, 26.0, 24.5, 23.0, 22.5, 21.5, 20.0, 19.5, 18.5, 18.0, 17.7f, 17.5, 17.2f, 17.0};
};

// Atmospheric pressure, ksf (English) | kPa (SI).
inline constexpr double kAtmosphericPressureEnglish = 2.0885546f;
inline constexpr double kAtmosphericPressureSi = 100.0;

// Cone resistance of the CPT profile at depth z (ft | m), clamped linear
// interpolation, in the unit of the CPT file; 0 without a profile.
double cpt_qc_at_depth(const Analysis& a, double z);

// Cone resistance of sand sublayer j in ksf | kPa.
double sublayer_cone_resistance(const Analysis& a, int j);

// Interface friction angle (deg) by plastic index (%): ultimate and peak.
double delta_from_plastic_index(double plastic_index);
double delta_peak_from_plastic_index(double plastic_index);

// Atmospheric pressure of the CPT side-friction rules in the run's units.
double cpt_atmospheric_pressure(const Analysis& a);

// Inside diameter at the pile end (in | mm) as the CPT rules see it: that of
// the enhanced end, 0 for a closed-ended pipe whatever inside diameter its
// section has. Only a pile whose end is open counts as open-ended.
double cpt_end_inside_diameter(const Analysis& a);

// Length of pile from node j (the top of sublayer j) down to the tip, in
// in | mm, never below 1e-5.
double cpt_length_to_tip(const Analysis& a, int j);

// tan(delta) of the sand rules with delta = phi - 5 deg, never below 0.
double cpt_sand_interface_tan(double phi);

// The side resistance of a CPT-based method from its seg_unit_friction: no
// tension factor, no limit (the method's limit and cap tables hold zeros),
// the node unit friction passed on unlimited, sums into transfer slot
// `transfer_slot`.
void integrate_cpt_side_resistance(Analysis& a, int transfer_slot, Table<double, kMaxNodes>& node_max_friction,
                                   Table<double, kMaxNodes>& increment_cap);

// MTD clay rule for sublayer j: sets both ends of seg_unit_friction and of the
// remolded slot of the running method (work.method_index, which the method
// sets before it applies the rule); may write one report record.
void mtd_clay_unit_friction(Analysis& a, int j);

}  // namespace doran
