// The load-transfer solution of the pile head: for each assumed tip movement
// the pile is worked up segment by segment from the tip, reading the unit
// load transfer of the node t-z curves at the movement of each segment's
// middle and shortening the segment under its mean load, to the load and
// movement of the head. English units inside: inches, pounds, psi (EA in
// pounds); SI: metres, kN, kPa (EA in kN).
#pragma once

namespace doran {

struct Analysis;

// The whole load-transfer computation: the layer and node t-z curves, the
// axial stiffness stations, the tip curve, the assumed tip movements and the
// solution, writing the curves and the load distribution along the pile to
// the report and the plot data file. One head point per tip movement is left
// in the load-settlement results.
void compute_load_settlement(Analysis& a);

// EA stations along the pile from the head: the one cross-section area at
// the head and at the tip, or one station per point of the area table (a
// single point gives one EA over the whole pile). Also sets tz_diameter.
void build_axial_stiffness_table(Analysis& a);

// The 13 default tip movements (0.0001 to 2 in, in metres in SI) or the
// user's list; writes their count to the plot data file.
void set_assumed_tip_movements(Analysis& a);

// For each assumed tip movement the segments from the tip to the head, with
// one plot row per segment; the head load and movement of each.
void solve_load_transfer(Analysis& a);

// EA at the distance s from the head along the pile (in | m): linear between
// the stations around s, also above the first two; beyond the last station
// in proportion to the distance.
double axial_stiffness_at(const Analysis& a, double s);

// Tip load (lb | kN) at the tip movement w (in | m): linear along the tip
// curve, beyond its last point in proportion to the movement; 0 at a
// movement of 0 or less.
double tip_load_at(const Analysis& a, double w);

// Unit load transfer t (psi | kPa) at the vertical depth z below the head and
// the movement w, linear in depth between the node curves around z; 0 above
// the first node curve (in the stickup); below node curve M - 1 that curve.
double unit_load_transfer_at(const Analysis& a, double z, double w);

// Curve k read at the movement w: linear between its points, the first
// point's value below it and the last point's value beyond it.
double tz_curve_value(const Analysis& a, int k, double w);

// Builds the EA stations and tells whether EA is above 0 at every station
// and at the middle of every one of the tz_node_count segments; where it is
// not, the distance of the first such station or middle from the head
// (in | m) goes to `where`.
// Before the layer curves have turned SI diameters into metres, an area from
// the diameters is in mm2: a scale that leaves the sign of EA as it is.
bool check_axial_stiffness(Analysis& a, double& where);

}  // namespace doran
