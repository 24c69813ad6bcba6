// The records of one analysis. They live in one process-wide object for the
// life of the process: every number starts at zero and every text at zero
// bytes, and a field keeps its value from one run to the next until a stage
// of a later run writes it again.
#pragma once

#include <cstdint>
#include <optional>

#include "model/table.hpp"
#include "text/fixed_text.hpp"
#include "text/text_file.hpp"

namespace doran {

// Table capacities.
inline constexpr int kMaxSoilPoints = 80;
inline constexpr int kMaxAreaPoints = 100;
inline constexpr int kMaxVerificationDepths = 100;
inline constexpr int kMaxTzModificationRows = 100;
inline constexpr int kUserTipMovementRoom = 23;
inline constexpr int kMaxUserTipMovements = 20;  // the load-settlement results hold 20 rows
inline constexpr int kMaxCptPoints = 1000;
inline constexpr int kMaxSublayers = 500;
inline constexpr int kMaxNodes = 500;
inline constexpr int kMethodCount = 9;

// The depth tolerance of the run: 1e-6 held in single precision.
inline constexpr double kDepthTolerance = 1e-6f;

// Method numbers in flag order (method_flags, load_transfer_method and the
// per-method result slots).
enum MethodFlag : int {
  kFlagFhwa = 1,
  kFlagUsace = 2,
  kFlagLambda = 3,
  kFlagApi = 4,
  kFlagUser = 5,
  kFlagNgi = 6,
  kFlagIcp = 7,
  kFlagFugro = 8,
  kFlagUwa = 9,
};

// Method numbers handed to the toe-and-plug computation (method_index).
enum MethodIndex : int {
  kIndexFhwa = 1,
  kIndexUsace = 2,
  kIndexLambda = 3,
  kIndexApi = 4,
  kIndexNgi = 5,
  kIndexIcp = 6,
  kIndexFugro = 7,
  kIndexUwa = 8,
  kIndexUser = 9,
};

struct AnalysisOptions {
  std::int32_t unit_system = 0;            // 1 English, 2 SI
  std::int32_t output_interval = 0;        // tables print every k-th node and the last
  std::int32_t pile_end_closed = 0;        // 0 open-ended, 1 close-ended pipe pile
  std::int32_t load_transfer_method = 0;   // 1..9 in flag order
  std::int32_t cpt_methods_switch = 0;     // 1: NGI, ICP/MTD, FUGRO, UWA computed
  std::int32_t reduced_friction_switch = 0;  // 1: load transfer uses reduced side friction
  Table<std::int32_t, kMethodCount> method_flags;
  std::int32_t loading_type = 0;           // 1 tension, otherwise compression
  double tension_friction_factor = 0.0;
  std::int32_t clay_drained_switch = 0;    // 1 drained, 0 undrained clay
  std::int32_t plug_option = 0;            // 0 computed, 1 plugged, 2 unplugged
  std::int32_t long_pile_option = 0;       // 1: USACE long pile option
  std::int32_t critical_depth_option = 0;  // 0 by density, 1 by stress, 2 user's depth
  double critical_depth = 0.0;             // ft | m
  std::int32_t computation_pass = 0;       // 1 or 2
};

struct PileData {
  double pile_perimeter = 0.0;             // in | mm; > 1e-10 marks a noncircular pile
  double tip_area_input = 0.0;             // ft2 | m2 (English input in in2)
  double tip_area_as_read = 0.0;           // in2 | m2
  double outside_diameter = 0.0;           // in | mm
  double outside_diameter_as_read = 0.0;   // in | mm
  double inside_diameter = 0.0;            // in | mm
  double elastic_modulus = 0.0;            // psi | kPa
  double pile_length = 0.0;                // ft | m: TL as read, the embedded length after the echo
  double stickup_length = 0.0;             // ft | m
  double enhanced_end_length = 0.0;        // ft | m
  double enhanced_end_inside_diameter = 0.0;  // in | mm
  double batter_angle = 0.0;               // degrees as read, radians after the echo
  double batter_angle_radians = 0.0;
  double zero_friction_length = 0.0;       // ft | m
  double length_increment = 0.0;           // ft | m
  std::int32_t pile_type = 0;              // 1..7
  double taper_angle = 0.0;                // degrees
  double cross_section_area_input = 0.0;   // in2 | m2
  double axial_stiffness_area = 0.0;       // in2 | m2
  std::int32_t area_point_count = 0;
  std::int32_t area_option = 0;
  Table<double, kMaxAreaPoints> area_table_distance;  // ft | m from the pile head
  Table<double, kMaxAreaPoints> area_table_area;      // in2 | m2
};

// One column per soil property, row i for soil point i.
struct SoilProfile {
  std::int32_t soil_point_count = 0;
  double deepest_soil_depth = 0.0;
  double water_table_depth = 0.0;
  Table<std::int32_t, kMaxSoilPoints> fmax_defaulted;
  Table<std::int32_t, kMaxSoilPoints> qmax_defaulted;

  Table<double, kMaxSoilPoints> soil_depth;
  Table<double, kMaxSoilPoints> soil_type;                  // A1
  Table<double, kMaxSoilPoints> soil_earth_pressure_coeff;  // A2
  Table<double, kMaxSoilPoints> soil_unit_weight;           // A3
  Table<double, kMaxSoilPoints> soil_friction_angle;        // A4
  Table<double, kMaxSoilPoints> soil_nq;                    // A5
  Table<double, kMaxSoilPoints> soil_max_unit_friction;     // B1
  Table<double, kMaxSoilPoints> soil_max_unit_bearing;      // B2
  Table<double, kMaxSoilPoints> soil_undrained_strength;    // B3
  Table<double, kMaxSoilPoints> soil_remolded_strength;     // B4
  Table<double, kMaxSoilPoints> soil_ysr_or_blows;          // B5
  Table<double, kMaxSoilPoints> soil_plastic_index;         // B6
  Table<double, kMaxSoilPoints> soil_qc;                    // B7
  Table<double, kMaxSoilPoints> soil_user_unit_friction;    // B8
  Table<double, kMaxSoilPoints> soil_user_unit_bearing;     // B9
  Table<double, kMaxSoilPoints> soil_friction_factor;       // B10
  Table<double, kMaxSoilPoints> soil_bearing_factor;        // B11
  Table<double, kMaxSoilPoints> soil_tip_critical_movement; // B12
  Table<double, kMaxSoilPoints> soil_tz_peak_movement;      // B13
  Table<double, kMaxSoilPoints> soil_tz_residual_ratio;     // B14
};

struct CptProfile {
  std::int32_t n_cpt = 0;
  Table<double, kMaxCptPoints> cpt_depth;
  Table<double, kMaxCptPoints> cpt_qc;
};

struct LoadSettlementInput {
  std::int32_t verification_switch = 0;
  std::int32_t verification_depth_count = 0;
  Table<double, kMaxVerificationDepths> verification_depth;
  std::int32_t tz_modification_flag = 0;
  std::int32_t tz_modification_count = 0;
  Table<double, kMaxTzModificationRows> tz_modification_depth;
  Table<double, kMaxTzModificationRows> tz_modification_load_factor;
  Table<double, kMaxTzModificationRows> tz_modification_movement_factor;
  std::int32_t user_tip_movement_flag = 0;
  std::int32_t user_tip_movement_count = 0;
  Table<double, kUserTipMovementRoom> user_tip_movements;
  std::int32_t tip_curve_factor_flag = 0;
  double tip_curve_load_factor = 0.0;
  double tip_curve_movement_factor = 0.0;
};

struct RunFiles {
  FixedText<12> program_version;
  FixedText<255> input_file_name;
  FixedText<255> report_file_name;
  FixedText<255> plot_file_name;
  FixedText<255> cpt_file_name;
  FixedText<3> input_drive;
  FixedText<256> input_directory;
  FixedText<256> input_base_name;
  FixedText<5> input_extension;
};

struct ReportTitle {
  FixedText<255> analysis_title;
  FixedText<255> designer_name;
  FixedText<255> job_number;
};

struct RunDateTime {
  // year, month, day, minutes from UTC, hour, minute, second, millisecond
  Table<std::int32_t, 8> date_time_values;
  Table<FixedText<10>, 3> date_time_strings;  // date, time, zone
};

struct UnitLabels {
  FixedText<3> length_label;
  FixedText<3> diameter_label;
  FixedText<3> force_label;
  FixedText<3> stress_label;
  FixedText<7> unit_weight_label;
  FixedText<3> area_label;
  FixedText<3> modulus_label;
  FixedText<3> tz_stress_label;
  FixedText<3> verification_stress_label;
};

// The soil profile cut into sublayers of one node spacing each.
struct Sublayer {
  std::int32_t n_segments = 0;
  std::int32_t sublayer_count = 0;  // n counted once per run by prepare_soil_points
  Table<double, kMaxSublayers> seg_top_depth;
  Table<double, kMaxSublayers> seg_bottom_depth;
  Table<double, kMaxSublayers> seg_soil_type;
  Table<double, kMaxSublayers> seg_earth_pressure_coeff;
  Table<double, kMaxSublayers> seg_unit_weight;
  Table<double, kMaxSublayers> seg_friction_angle;
  Table<double, kMaxSublayers> seg_nq;
  Table<double, kMaxSublayers> seg_max_unit_friction;
  Table<double, kMaxSublayers> seg_max_unit_bearing;
  Table<double, kMaxSublayers> seg_undrained_strength;
  Table<double, kMaxSublayers> seg_remolded_strength;
  Table<double, kMaxSublayers> seg_ysr_or_blows;
  Table<double, kMaxSublayers> seg_plastic_index;
  Table<double, kMaxSublayers> seg_qc;
  Table<double, kMaxSublayers> seg_user_unit_friction;
  Table<double, kMaxSublayers> seg_user_unit_bearing;
  Table<double, kMaxSublayers> seg_friction_factor;
  Table<double, kMaxSublayers> seg_bearing_factor;
  Table<double, kMaxSublayers> seg_tip_critical_movement;
  Table<double, kMaxSublayers> seg_tomlinson_case;
  Table<double, kMaxSublayers> seg_thickness;
  Table<Ends, kMaxSublayers> seg_vertical_stress;
  Table<Ends, kMaxSublayers> seg_vertical_stress_capped;
};

struct NodeGrid {
  std::int32_t penetration_point_count = 0;
  double node_spacing = 0.0;
  Table<double, kMaxNodes> node_depth;
  std::int32_t tz_node_count = 0;
};

// The working record of the design method being computed.
struct MethodWork {
  std::int32_t method_index = 0;
  double current_qc = 0.0;
  double adhesion_factor = 0.0;
  Table<Ends, kMaxSublayers> seg_unit_friction;
  Table<double, kMaxNodes> node_unit_friction;
  Table<double, kMaxNodes> node_limited_unit_friction;
  Table<double, kMaxNodes> node_increment_resistance;
  Table<double, kMaxNodes> node_side_resistance;
  Table<double, kMaxNodes> node_side_resistance_reduced;
};

// Results kept per method for the whole analysis.
struct MethodResults {
  Table2<double, kMaxNodes, kMethodCount> transfer_side_resistance;   // flag order
  Table2<Ends, kMaxSublayers, 8> remolded_unit_friction_by_method;    // method_index 1..8
  Table2<double, kMaxNodes, kMethodCount> method_unit_friction;       // flag order
  Table<double, kMaxNodes> user_side_copy;
  Table<double, kMaxNodes> user_tip_copy;
  Table<double, kMaxNodes> lambda_side_resistance;
  Table<double, kMaxNodes> lambda_unit_friction;
  Table<Ends, kMaxSublayers> fhwa_unit_friction;
  Table<double, kMaxNodes> fhwa_node_unit_friction;
  Table<double, kMaxNodes> fhwa_increment_resistance;
  Table<double, kMaxNodes> fhwa_side_resistance;
};

// Work arrays of the side-resistance routines: maximum unit friction and
// increment cap per node.
struct MethodLocals {
  Table<double, kMaxNodes> api_node_max_friction;
  Table<double, kMaxNodes> api_increment_cap;
  Table<double, kMaxNodes> usace_node_max_friction;
  Table<double, kMaxNodes> usace_increment_cap;
  Table<double, kMaxNodes> fhwa_node_max_friction;
  Table<double, kMaxNodes> fhwa_increment_cap;
  // The CPT-based methods apply no limit: theirs stay zero.
  Table<double, kMaxNodes> ngi_node_max_friction;
  Table<double, kMaxNodes> ngi_increment_cap;
  Table<double, kMaxNodes> icp_node_max_friction;
  Table<double, kMaxNodes> icp_increment_cap;
  Table<double, kMaxNodes> fugro_node_max_friction;
  Table<double, kMaxNodes> fugro_increment_cap;
  Table<double, kMaxNodes> uwa_node_max_friction;
  Table<double, kMaxNodes> uwa_increment_cap;
  // Revised Lambda: strength term and the stress and strength integrals of
  // each sublayer; maximum unit friction, stress, strength term and the
  // means from the ground surface at each node.
  Table<double, kMaxSublayers> lambda_strength_term;
  Table<double, kMaxSublayers> lambda_stress_x_thickness;
  Table<double, kMaxSublayers> lambda_strength_x_thickness;
  Table<double, kMaxNodes> lambda_node_max_friction;
  Table<double, kMaxNodes> lambda_node_stress;
  Table<double, kMaxNodes> lambda_node_strength;
  Table<double, kMaxNodes> lambda_mean_stress;
  Table<double, kMaxNodes> lambda_mean_strength;
};

struct TipResults {
  Table<double, kMaxNodes> tip_capacity;
  Table<double, kMaxNodes> fhwa_tip_capacity;
  Table<double, kMaxNodes> usace_tip_capacity;
  Table2<std::int32_t, kMaxNodes, kMethodCount> plug_state;  // by method_index: 1 plugged, 2 coring
  Table<double, kMaxNodes> plug_length;
  Table<double, kMaxNodes> fhwa_plug_length;
  Table<double, kMaxNodes> usace_plug_length;
};

// Work tables of the toe-and-plug computation.
struct TipWork {
  Table<Ends, kMaxSublayers> unit_end_bearing;
  Table<Ends, kMaxSublayers> annulus_bearing_force;
  Table<Ends, kMaxSublayers> plug_unit_friction;
  Table<Ends, kMaxSublayers> plug_friction_cum;
  Table<double, kMaxNodes> plug_friction_at_node;
  Table<double, kMaxNodes> plug_friction_above_lee;
  Table<double, kMaxNodes> plug_friction_over_lee;
  Table<double, kMaxNodes> plug_friction_increment;
  Table<double, kMaxNodes> node_annulus_force;
  Table<double, kMaxNodes> plug_friction_mobilised;
  Table<Ends, kMaxSublayers> tip_force;
  Table<double, kMaxSublayers> seg_mean_tip_force_x_thickness;
  Table<double, kMaxSublayers> segment_qmax_force;
  Table<double, kMaxSublayers> segment_qmax_force_x_thickness;
  Table<double, kMaxNodes> tip_capacity_avg;
  // Window integrals of the tip force from the ground surface to 1.5 D above
  // (a) and below (b) each node, and their average over 3 D.
  Table<double, kMaxNodes> tip_avg_work_a;
  Table<double, kMaxNodes> tip_avg_work_b;
  Table<double, kMaxNodes> tip_average_work;
  // The coring tip as one sum, annulus force plus inside friction, at the
  // sublayer ends and at the nodes, with the node depths it was read at
  // (the variant that no stage calls).
  Table<Ends, kMaxSublayers> coring_tip_force;
  Table<double, kMaxNodes> coring_node_depth;
  Table<double, kMaxNodes> coring_tip_value;
};

// Columns of the capacity tables.
struct CapacityTables {
  Table<double, kMaxNodes> fhwa_total_capacity;
  Table<double, kMaxNodes> usace_total_capacity;
  Table<double, kMaxNodes> lambda_total_capacity;
  Table<double, kMaxNodes> user_total_capacity;
  Table<double, kMaxNodes> table_total_capacity;
  Table<double, kMaxNodes> current_side_resistance;
  Table<double, kMaxNodes> current_tip_resistance;
  Table<double, kMaxNodes> table_tip_capacity;
  char plug_control_marker = ' ';
};

// State of the capacity passes.
struct CapacityPassState {
  std::int32_t user_method_done = 0;
  std::int32_t printed_method_count = 0;
  // The tip of each method before the bearing factor, in flag order: what the
  // load-settlement analysis receives where a bearing factor of 0 leaves
  // nothing to divide out.
  Table2<double, kMaxNodes, kMethodCount> unfactored_tip;
};

// Load-settlement analysis: the t-z curves of the soil layers and of the
// computation nodes, the axial stiffness stations and the tip load-movement
// curve. English units inside the analysis: inches, pounds, psi; SI: metres,
// kN, kPa.
inline constexpr int kMaxTzCurves = 500;      // one per node of the capacity passes
inline constexpr int kTzCurvePointRoom = 90;  // 10 used
inline constexpr int kMaxStiffnessStations = 50;
inline constexpr int kTipCurvePointRoom = 50;  // 10 used

struct LoadTransferCurves {
  Table<std::int32_t, kMaxTzCurves> tz_curve_index;
  Table<std::int32_t, kMaxTzCurves> tz_point_count;
  Table2<double, kTzCurvePointRoom, kMaxTzCurves> tz_load_transfer;  // t (psi | kPa), point j, curve k
  Table2<double, kTzCurvePointRoom, kMaxTzCurves> tz_movement;       // z (in | m), point j, curve k
  Table<double, kMaxStiffnessStations> axial_stiffness;              // EA (lb | kN)
  Table<double, kMaxStiffnessStations> axial_stiffness_distance;     // from the head along the pile (in | m)
  Table<double, kTipCurvePointRoom> tip_curve_load;                  // lb | kN
  Table<double, kTipCurvePointRoom> tip_curve_movement;              // in | m
  Table<double, kMaxTzCurves> tz_curve_depth;     // vertical depth below the pile head (in | m)
  Table<std::int32_t, kMaxTzCurves> tz_soil_kind;  // 1 sand, 2 clay, 3 silt or mixed
  Table<double, kMaxTzCurves> tz_unit_friction;   // peak unit side friction f (psi | kPa)
  Table<double, kMaxTzCurves> tz_friction_angle;  // degrees
  std::int32_t stiffness_station_count = 0;
  std::int32_t layer_curve_count = 0;
  std::int32_t tip_curve_point_count = 0;
};

inline constexpr int kMaxSettlementPoints = 20;
inline constexpr int kTopMovementRoom = 40;  // 20 in use, as the head loads
inline constexpr int kTipMovementRoom = 100;
inline constexpr int kSegmentBoundaryRoom = 904;

struct LoadSettlementResults {
  std::int32_t segment_count = 0;           // pile segments = tz_node_count
  std::int32_t tip_movement_count = 0;      // assumed tip movements
  std::int32_t settlement_point_count = 0;  // points of the load-settlement curve
  Table<double, kMaxSettlementPoints> top_load;        // head load per tip movement
  Table<double, kTopMovementRoom> top_movement;        // head movement per tip movement
  Table<double, kTipMovementRoom> assumed_tip_movement;
  Table<double, kTipMovementRoom> tip_load;
  Table<double, kSegmentBoundaryRoom> node_load;       // boundary 1 at the tip, M + 1 at the head
  Table<double, kSegmentBoundaryRoom> node_movement;
  double tz_diameter = 0.0;  // outside diameter used by the analysis (in | m)
  // Mid-segment iterations stopped by the pass limit or by a value that is
  // not finite: the tip movement, the segment (from the tip) and the cause of
  // each, for the notes after the load versus settlement table.
  std::int32_t unsettled_count = 0;
  Table<std::int32_t, kMaxSettlementPoints * kMaxTzCurves> unsettled_tip_movement;
  Table<std::int32_t, kMaxSettlementPoints * kMaxTzCurves> unsettled_segment;
  Table<std::int32_t, kMaxSettlementPoints * kMaxTzCurves> unsettled_cause;  // 1 passes, 2 not finite
  // Verification depths within the soil profile (1) or outside it (0).
  Table<std::int32_t, kMaxVerificationDepths> verification_in_range;
};

// Values of one run that the soil-extent check keeps for the echo.
struct RunLocals {
  double embedded_length = 0.0;      // TL - PSL
  double required_soil_depth = 0.0;  // embedded length x cos(batter) + 2 OD
  // The stage running, for the diagnostic of a failed file operation.
  const char* stage_routine = "";
  const char* stage_description = "";
  // Where the first value that was not finite went into the report or the
  // plot data file: the table (none yet) and, in a capacity table, the pile
  // penetration of its row.
  const char* non_finite_table = nullptr;
  std::optional<double> non_finite_penetration;
};

// The files of an analysis and the console.
struct AnalysisFiles {
  TextFile names;
  TextFile report;
  TextFile input;
  TextFile plot;
  TextFile cpt;
  TextFile console;  // standard error, answers from standard input
};

struct Analysis {
  AnalysisOptions options;
  PileData pile;
  SoilProfile soil;
  CptProfile cpt;
  LoadSettlementInput load_settlement;
  RunFiles files;
  ReportTitle title;
  RunDateTime clock;
  UnitLabels labels;
  Sublayer seg;
  NodeGrid nodes;
  MethodWork work;
  MethodResults results;
  MethodLocals locals;
  TipResults tip;
  TipWork tip_work;
  CapacityTables tables;
  CapacityPassState passes;
  LoadTransferCurves curves;
  LoadSettlementResults settlement;
  RunLocals run;
  AnalysisFiles io;
  std::int32_t run_status = 0;

  Analysis();
};

// The analysis object that the entry keeps for the life of the process.
Analysis& process_analysis();

// Whether a value that was not finite has gone into the report or the plot
// data file since they were opened.
bool wrote_non_finite_output(const Analysis& a);
// Called by a writer after the records of `table` (with the pile
// penetration of a capacity table row): when a value that was not finite has
// been written and no place is noted yet, this is the place.
void note_non_finite_output(Analysis& a, const char* table,
                            std::optional<double> penetration = std::nullopt);

}  // namespace doran

namespace doran {

// The sublayer whose per-node values (limits, resistance factors) belong to
// node j: the sublayer with the node's own number, or the deepest sublayer
// for a node below the last one built.
inline int own_sublayer(const Sublayer& seg, int node) {
  return node <= seg.n_segments ? node : (seg.n_segments > 0 ? seg.n_segments : 1);
}

}  // namespace doran
