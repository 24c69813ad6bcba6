// The two capacity passes: each rebuilds the sublayers and the node grid,
// runs its design methods with their tips, factors the tips for the tables
// and writes the tables; the second pass hands the profiles of the method
// chosen for unit load transfers on.
#pragma once

#include <functional>

namespace doran {

struct Analysis;

// The routines the passes call, in one place so that the order of calls can
// be followed (and traced).
struct PassRoutines {
  std::function<void(Analysis&)> build_sublayer_profile;
  std::function<void(Analysis&)> compute_effective_stress_and_critical_depth;
  std::function<void(Analysis&)> integrate_tip_and_plug;
  std::function<void(Analysis&)> build_node_grid;
  std::function<void(Analysis&)> reset_node_depths;
  std::function<void(Analysis&)> write_plot_file_header;
  std::function<void(Analysis&)> compute_fhwa_side_resistance;
  std::function<void(Analysis&)> compute_usace_side_resistance;
  std::function<void(Analysis&)> compute_lambda_side_resistance;
  std::function<void(Analysis&)> compute_user_unit_resistance;
  std::function<void(Analysis&)> compute_api_side_resistance;
  std::function<void(Analysis&)> compute_ngi_side_resistance;
  std::function<void(Analysis&)> compute_icp_side_resistance;
  std::function<void(Analysis&)> compute_fugro_side_resistance;
  std::function<void(Analysis&)> compute_uwa_side_resistance;
  std::function<void(Analysis&, int)> write_capacity_table;
  std::function<bool(Analysis&)> run_load_settlement_analysis;
  std::function<void(Analysis&)> write_verification_tz_curves;
};

// The routines of the system.
PassRoutines default_pass_routines();

// Both passes, ending with the load-settlement analysis and the verification
// t-z curves. False when the load-settlement analysis could not be made.
bool run_capacity_passes(Analysis& a);
bool run_capacity_passes(Analysis& a, const PassRoutines& routines);

// The resistance factor on unit bearing that multiplies the tip of node i.
double node_bearing_factor(const Analysis& a, int i);

// Tips of FHWA, USACE and Revised Lambda times the bearing factors, and
// their ultimate capacities.
void factor_tip_capacities(Analysis& a);

// The side resistance, tip (without the bearing factor) and unit side
// friction of the method for unit load transfers, into the shared node
// tables that the load-settlement analysis reads.
void select_load_transfer_profile(Analysis& a);

}  // namespace doran
