/*
 * Prints the load-settlement part of the report around a computation done elsewhere. The entry
 * function writes the closing notes, asks a local check whether the pile can be solved, runs the
 * load-transfer solution, and then prints one row per assumed tip movement. Everything passes
 * through the shared Analysis object: the solver leaves its results in a.settlement, and the table
 * and the convergence notes read them from there, so both must come after the computation.
 */
#include "settlement/load_settlement.hpp"

#include "model/analysis.hpp"
#include "settlement/load_transfer.hpp"
#include "text/formatted.hpp"
#include "text/free_format.hpp"

namespace doran {

namespace {

// Whether the load-transfer solution can be made; where it cannot, the
// report line that says why.
bool analysis_possible(Analysis& a) {
  TextFile& report = a.io.report;
  // the node spacing of the t-z curves divides by the rows less one
  if (a.nodes.tz_node_count < 2) {
    write_formatted(report,
                    "(/,/,10X,'NO LOAD-SETTLEMENT ANALYSIS: THE CAPACITY TABLES HAVE FEWER THAN 2"
                    " ROWS')");
    return false;
  }
  // Written as a negated comparison so that a NaN modulus is refused as well as one of 0 or less.
  if (!(a.pile.elastic_modulus > 0.0)) {
    write_formatted(report,
                    "(/,/,10X,'NO LOAD-SETTLEMENT ANALYSIS: MODULUS OF ELASTICITY OF 0 OR LESS')");
    return false;
  }
  double where = 0.0;
  // Builds the stiffness stations as a side effect; `where` is set only when the check fails.
  if (!check_axial_stiffness(a, where)) {
    // The same test by which the stations are taken from the area table. Otherwise one EA holds
    // along the whole pile, and a distance would tell the reader nothing.
    if (a.pile.area_option >= 2 && a.pile.area_point_count >= 2) {
      const double distance = a.options.unit_system == 1 ? where / 12.0 : where;  // in to ft
      write_formatted(report,
                      "(/,/,10X,'NO LOAD-SETTLEMENT ANALYSIS: AREA TABLE EA OF 0 OR LESS AT',"
                      "F8.2,1X,A3)",
                      {distance, a.labels.length_label});
    } else {
      write_formatted(report,
                      "(/,/,10X,'NO LOAD-SETTLEMENT ANALYSIS: CROSS SECTION AREA OF 0 OR LESS')");
    }
    return false;
  }
  return true;
}

// The segments whose mid-segment iteration stopped before it settled.
void write_unsettled_notes(Analysis& a) {
  const LoadSettlementResults& r = a.settlement;
  if (r.unsettled_count < 1) return;
  write_free_format(a.io.report, {});
  for (int i = 1; i <= r.unsettled_count; ++i) {
    // Segment 1 is at the tip. A tip movement can have several cause 1 entries but at most one of
    // cause 2, because the solver records only its first non-finite segment.
    const OutputItem items[] = {r.unsettled_tip_movement(i), r.unsettled_segment(i)};
    if (r.unsettled_cause(i) == 1) {
      write_formatted(a.io.report,
                      "(10X,'NOTE - TIP MOVEMENT',I3,', SEGMENT',I4,"
                      "' FROM THE TIP: NO CONVERGENCE IN 100 PASSES')",
                      items);
    } else {
      write_formatted(a.io.report,
                      "(10X,'NOTE - TIP MOVEMENT',I3,', SEGMENT',I4,"
                      "' FROM THE TIP: A VALUE IS NOT FINITE')",
                      items);
    }
  }
}

}  // namespace

bool run_load_settlement_analysis(Analysis& a) {
  TextFile& report = a.io.report;
  write_formatted(report,
                  "(/,/,12X,'NOTES:',/,"
                  "12X,'- AN ASTERISK IS PLACED IN THE END-BEARING COLUMN',/,"
                  "12X,'  IF THE TIP RESISTANCE IS CONTROLLED BY THE FRICTION',/,"
                  "12X,'  OF SOIL PLUG INSIDE AN OPEN-ENDED PIPE PILE.',/)");
  if (a.options.loading_type == 1) {
    write_formatted(report,
                    "(/,12X,'- A NEGATIVE SELF-WEIGHT VALUE IS DUE TO THE',/,"
                    "12X,'  BOUYANCY EFFECT.',/)");
  }
  if (!analysis_possible(a)) return false;

  write_formatted(report,
                  "(/,/,16X,'*************************************************',/,"
                  "16X,'* COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *',/,"
                  "16X,'* CURVES FOR AXIAL LOADING                      *',/,"
                  "16X,'*************************************************',/,/)");
  // Call this once per analysis: in SI it divides the stored pile diameters by 1000 in place, so a
  // second run would shrink them again.
  compute_load_settlement(a);

  const bool english = a.options.unit_system == 1;
  const UnitLabels& l = a.labels;
  write_formatted(report,
                  "(/,/,/,22X,'LOAD VERSUS SETTLEMENT CURVE',/,22X,'****************************')");
  write_formatted(report, "(/,/,/,8X,'TOP  LOAD     TOP MOVEMENT       TIP  LOAD ',5X,'TIP MOVEMENT')");
  // English movements are in inches while the length label stands for feet, so they take the
  // diameter label; in SI both are metres.
  const FixedText<3>& movement_label = english ? l.diameter_label : l.length_label;
  write_formatted(report, "(11X,A3,13X,A3,14X,A3,12X,A3)",
                  {l.force_label, movement_label, l.force_label, movement_label});
  const LoadSettlementResults& r = a.settlement;
  // An English top load of 52000 lb prints as 52 kips; SI loads are already in kN.
  const double to_force = english ? 1000.0 : 1.0;  // pounds to kips
  for (int i = 1; i <= r.tip_movement_count; ++i) {
    const OutputItem row[] = {r.top_load(i) / to_force, r.top_movement(i), r.tip_load(i) / to_force,
                              r.assumed_tip_movement(i)};
    write_formatted(report, "(E17.4,3E16.4)", row);
    write_formatted(a.io.plot, "(E17.4,3E16.4)", row);
  }
  note_non_finite_output(a, "LOAD VERSUS SETTLEMENT CURVE");
  write_unsettled_notes(a);
  return true;
}

}  // namespace doran
