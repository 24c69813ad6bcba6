#include "run/capacity_passes.hpp"

#include "capacity/api.hpp"
#include "capacity/fhwa.hpp"
#include "capacity/fugro.hpp"
#include "capacity/icp.hpp"
#include "capacity/lambda.hpp"
#include "capacity/ngi.hpp"
#include "capacity/plug.hpp"
#include "capacity/usace.hpp"
#include "capacity/user_units.hpp"
#include "capacity/uwa.hpp"
#include "model/analysis.hpp"
#include "report/capacity_tables.hpp"
#include "settlement/load_settlement.hpp"
#include "settlement/verification_curves.hpp"
#include "soil/effective_stress.hpp"
#include "soil/sublayers.hpp"

namespace doran {

namespace {

int count_printed_methods(const AnalysisOptions& o) {
  int count = 0;
  for (int m = kFlagFhwa; m <= kFlagUser; ++m) count += o.method_flags(m) == 1;
  if (o.cpt_methods_switch == 1) {
    for (int m = kFlagNgi; m <= kFlagUwa; ++m) count += o.method_flags(m) == 1;
  }
  return count;
}

// A run keeps the load-transfer profiles of the methods it computes only:
// those of a method it does not compute are zero, whatever an earlier run
// left.
void clear_load_transfer_profiles(Analysis& a) {
  a.results.transfer_side_resistance.fill(0.0);
  a.results.method_unit_friction.fill(0.0);
  a.results.user_side_copy.fill(0.0);
  a.results.user_tip_copy.fill(0.0);
  a.tables.current_tip_resistance.fill(0.0);
  a.passes.unfactored_tip.fill(0.0);
}

// The toe-and-plug calls that open pass 1 read the inside friction and leave
// the plug states that FHWA's displaced volume reads: from this run's
// computation only, never from an earlier run's.
void clear_plug_inputs_of_earlier_runs(Analysis& a) {
  a.results.remolded_unit_friction_by_method.fill(Ends{});
  a.tip.plug_state.fill(0);
}

void run_tip(Analysis& a, const PassRoutines& r, int method_index) {
  a.work.method_index = method_index;
  r.integrate_tip_and_plug(a);
}

// After a pass-2 method's side routine: its tip, factored for its table, and
// the table.
void run_table_method(Analysis& a, const PassRoutines& r, int method_index, int flag) {
  run_tip(a, r, method_index);
  r.reset_node_depths(a);
  const int n = a.nodes.penetration_point_count;
  const bool transfers = a.options.load_transfer_method == flag;
  for (int i = 1; i <= n; ++i) {
    a.passes.unfactored_tip(i, flag) = a.tip.tip_capacity(i);
    a.tip.tip_capacity(i) *= node_bearing_factor(a, i);
    a.tables.table_tip_capacity(i) = a.tip.tip_capacity(i);
    a.tables.table_total_capacity(i) = a.work.node_side_resistance(i) + a.tip.tip_capacity(i);
    a.results.method_unit_friction(i, flag) = a.work.node_limited_unit_friction(i);
    if (transfers) a.tables.current_tip_resistance(i) = a.tables.table_tip_capacity(i);
  }
  if (a.options.method_flags(flag) == 1) r.write_capacity_table(a, flag);
}

// The user's own load-transfer units, once per run and only when some
// sublayer carries a unit friction or unit bearing: side resistance and tip
// (the self weight in tension), the tip factored for the table, the table
// and the profiles kept for unit load transfers.
void run_user_method(Analysis& a, const PassRoutines& r) {
  if (a.passes.user_method_done != 0) return;
  bool user_values = false;
  for (int k = 1; k <= a.seg.n_segments && !user_values; ++k) {
    user_values = a.seg.seg_user_unit_friction(k) != 0.0 || a.seg.seg_user_unit_bearing(k) != 0.0;
  }
  if (!user_values) return;
  r.compute_user_unit_resistance(a);
  if (a.options.loading_type == 1) run_tip(a, r, kIndexUser);
  // The routine leaves vertical depths; its table prints the penetration.
  r.reset_node_depths(a);
  CapacityTables& c = a.tables;
  const int n = a.nodes.penetration_point_count;
  for (int i = 1; i <= n; ++i) {
    a.passes.unfactored_tip(i, kFlagUser) = c.current_tip_resistance(i);
    c.current_tip_resistance(i) *= node_bearing_factor(a, i);
    c.user_total_capacity(i) = c.current_tip_resistance(i) + c.current_side_resistance(i);
    a.results.user_side_copy(i) = c.current_side_resistance(i);
    a.results.transfer_side_resistance(i, kFlagUser) = c.current_side_resistance(i);
    a.results.user_tip_copy(i) = c.current_tip_resistance(i);
    a.results.method_unit_friction(i, kFlagUser) =
        a.seg.seg_user_unit_friction(own_sublayer(a.seg, i));
  }
  if (a.options.computation_pass == 1 && a.options.method_flags(kFlagUser) == 1) {
    r.write_capacity_table(a, kFlagUser);
  }
  a.passes.user_method_done = 1;
}

// False when the load-settlement analysis at the end of pass 2 could not be
// made.
bool run_pass(Analysis& a, const PassRoutines& r) {
  const bool first_pass = a.options.computation_pass == 1;
  r.build_sublayer_profile(a);
  r.compute_effective_stress_and_critical_depth(a);
  // In pass 1 these tips are replaced once the methods have run; in pass 2
  // they are the FHWA, USACE and Revised Lambda tips of the pass, from the
  // side results pass 1 left.
  run_tip(a, r, kIndexFhwa);
  run_tip(a, r, kIndexUsace);
  run_tip(a, r, kIndexLambda);
  r.build_node_grid(a);
  if (first_pass) {
    a.passes.printed_method_count = count_printed_methods(a.options);
    r.write_plot_file_header(a);
    // The sublayers of pass 2 are those of pass 1: the user's units run in
    // pass 1 or not at all.
    run_user_method(a, r);

    r.compute_fhwa_side_resistance(a);
    run_tip(a, r, kIndexFhwa);
    r.reset_node_depths(a);
    r.compute_usace_side_resistance(a);
    run_tip(a, r, kIndexUsace);
    r.reset_node_depths(a);
    r.compute_lambda_side_resistance(a);
    run_tip(a, r, kIndexLambda);
  }

  factor_tip_capacities(a);

  if (first_pass) {
    r.reset_node_depths(a);
    if (a.options.method_flags(kFlagFhwa) == 1) r.write_capacity_table(a, kFlagFhwa);
    if (a.options.method_flags(kFlagUsace) == 1) r.write_capacity_table(a, kFlagUsace);
    if (a.options.method_flags(kFlagLambda) == 1) r.write_capacity_table(a, kFlagLambda);
    return true;
  }

  r.compute_api_side_resistance(a);
  run_table_method(a, r, kIndexApi, kFlagApi);

  // The CPT-based methods, whatever their flags, when the CPT switch is 1.
  if (a.options.cpt_methods_switch == 1) {
    r.compute_ngi_side_resistance(a);
    run_table_method(a, r, kIndexNgi, kFlagNgi);
    r.compute_icp_side_resistance(a);
    run_table_method(a, r, kIndexIcp, kFlagIcp);
    r.compute_fugro_side_resistance(a);
    run_table_method(a, r, kIndexFugro, kFlagFugro);
    r.compute_uwa_side_resistance(a);
    run_table_method(a, r, kIndexUwa, kFlagUwa);
  }

  if (a.nodes.penetration_point_count > 0) select_load_transfer_profile(a);

  // The load-settlement analysis, once per run, then the t-z curves at the
  // verification depths (in the unit of the analysis that it set up).
  if (!r.run_load_settlement_analysis(a)) return false;
  if (a.load_settlement.verification_depth_count > 0) r.write_verification_tz_curves(a);
  return true;
}

}  // namespace

PassRoutines default_pass_routines() {
  PassRoutines r;
  r.build_sublayer_profile = build_sublayer_profile;
  r.compute_effective_stress_and_critical_depth = compute_effective_stress_and_critical_depth;
  r.integrate_tip_and_plug = integrate_tip_and_plug;
  r.build_node_grid = build_node_grid;
  r.reset_node_depths = reset_node_depths;
  r.write_plot_file_header = write_plot_file_header;
  r.compute_fhwa_side_resistance = compute_fhwa_side_resistance;
  r.compute_usace_side_resistance = compute_usace_side_resistance;
  r.compute_lambda_side_resistance = compute_lambda_side_resistance;
  r.compute_user_unit_resistance = compute_user_unit_resistance;
  r.compute_api_side_resistance = compute_api_side_resistance;
  r.compute_ngi_side_resistance = compute_ngi_side_resistance;
  r.compute_icp_side_resistance = compute_icp_side_resistance;
  r.compute_fugro_side_resistance = compute_fugro_side_resistance;
  r.compute_uwa_side_resistance = compute_uwa_side_resistance;
  r.write_capacity_table = write_capacity_table;
  r.run_load_settlement_analysis = run_load_settlement_analysis;
  r.write_verification_tz_curves = write_verification_tz_curves;
  return r;
}

bool run_capacity_passes(Analysis& a) { return run_capacity_passes(a, default_pass_routines()); }

bool run_capacity_passes(Analysis& a, const PassRoutines& routines) {
  a.passes.user_method_done = 0;
  clear_load_transfer_profiles(a);
  clear_plug_inputs_of_earlier_runs(a);
  bool settled = true;
  for (int pass = 1; pass <= 2; ++pass) {
    a.options.computation_pass = pass;
    settled = run_pass(a, routines);
  }
  return settled;
}

double node_bearing_factor(const Analysis& a, int i) {
  return a.seg.seg_bearing_factor(own_sublayer(a.seg, i));
}

void factor_tip_capacities(Analysis& a) {
  const int n = a.nodes.penetration_point_count;
  const bool lambda_transfers = a.options.load_transfer_method == kFlagLambda;
  TipResults& t = a.tip;
  CapacityTables& c = a.tables;
  for (int i = 1; i <= n; ++i) {
    const double f = node_bearing_factor(a, i);
    a.passes.unfactored_tip(i, kFlagFhwa) = t.fhwa_tip_capacity(i);
    a.passes.unfactored_tip(i, kFlagUsace) = t.usace_tip_capacity(i);
    a.passes.unfactored_tip(i, kFlagLambda) = t.tip_capacity(i);
    // The shared tip holds the Revised Lambda tip, the last tip computed.
    t.tip_capacity(i) *= f;
    c.table_tip_capacity(i) = t.tip_capacity(i);
    t.usace_tip_capacity(i) *= f;
    t.fhwa_tip_capacity(i) *= f;
    c.lambda_total_capacity(i) = a.results.lambda_side_resistance(i) + t.tip_capacity(i);
    c.usace_total_capacity(i) = a.work.node_side_resistance(i) + t.usace_tip_capacity(i);
    c.fhwa_total_capacity(i) = a.results.fhwa_side_resistance(i) + t.fhwa_tip_capacity(i);
    a.results.method_unit_friction(i, kFlagFhwa) = a.results.fhwa_node_unit_friction(i);
    a.results.method_unit_friction(i, kFlagUsace) = a.work.node_unit_friction(i);
    a.results.method_unit_friction(i, kFlagLambda) = a.results.lambda_unit_friction(i);
    if (lambda_transfers) c.current_tip_resistance(i) = c.table_tip_capacity(i);
  }
}

void select_load_transfer_profile(Analysis& a) {
  const int m = a.options.load_transfer_method;
  if (m < 1 || m > kMethodCount) return;  // copies nothing
  const int n = a.nodes.penetration_point_count;
  for (int i = 1; i <= n; ++i) {
    const double f = node_bearing_factor(a, i);
    double factored_tip;
    double side;
    switch (m) {
      case kFlagFhwa:
        factored_tip = a.tip.fhwa_tip_capacity(i);
        side = a.results.transfer_side_resistance(i, m);
        break;
      case kFlagUsace:
        factored_tip = a.tip.usace_tip_capacity(i);
        side = a.results.transfer_side_resistance(i, m);
        break;
      case kFlagUser:
        factored_tip = a.results.user_tip_copy(i);
        side = a.results.user_side_copy(i);
        break;
      default:
        factored_tip = a.tables.current_tip_resistance(i);
        side = a.results.transfer_side_resistance(i, m);
        break;
    }
    a.work.node_side_resistance(i) = side;
    // The tip before the bearing factor: divided out again, or, where the
    // factor is 0 and nothing can be divided out, the tip kept before it.
    a.tip.tip_capacity(i) = f != 0.0 ? factored_tip / f : a.passes.unfactored_tip(i, m);
    a.work.node_limited_unit_friction(i) = a.results.method_unit_friction(i, m);
  }
}

}  // namespace doran
