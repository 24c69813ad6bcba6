// t-z curves: the unit load transfer t that a point of the pile shaft
// mobilises at a pile movement z, ten points per curve, from the peak unit
// side friction f of the method for unit load transfers, the movement at peak
// friction zp and the residual ratio r of the soil table.
//
// Units inside the load-settlement analysis: English movements in inches, t
// and f in psi; SI movements in metres, t and f in kPa. Every `depth` below
// is the vertical depth below the ground surface in inches (English) or
// metres (SI); the lookups compare it in feet or metres with the tables.
#pragma once

namespace doran {

struct Analysis;
class SublayerLocator;

// Peak unit side friction (psi | kPa): the unit side friction that the
// capacity passes left at the nodes, clamped linear between node depths.
double unit_side_friction_at_depth(const Analysis& a, double depth);

// Movement at peak friction (in | m) and residual ratio, linear within the
// soil layer that holds the depth.
double tz_peak_movement_at_depth(const Analysis& a, double depth);
double tz_residual_ratio_at_depth(const Analysis& a, double depth);

// Soil type code (1 sand, 2 clay, 3 silt) of the layer that holds the depth,
// the upper layer on a boundary; 0 when no layer holds it.
int soil_type_at_depth(const Analysis& a, double depth);

// Friction angle (degrees) at the depth, linear along the first pair of soil
// points at least 0.11 ft | m apart whose lower point is not above it.
double tz_friction_angle_at_depth(const Analysis& a, double depth);
// The same with the sublayers' locator of the caller, formed once for a
// sweep of many depths.
double tz_friction_angle_at_depth(const Analysis& a, const SublayerLocator& locator, double depth);

// The friction angle linear between soil points c and c + 1 at x (ft | m).
// Where neither point gives an angle (both left to the blow count), the
// angle that the sublayer holding x received from its blow count.
double soil_pair_friction_angle(const Analysis& a, const SublayerLocator& locator, int c, double x);
// Whether neither soil point c nor c + 1 gives a friction angle.
bool soil_pair_angle_from_blow_count(const Analysis& a, int c);

// The ten points of curve k from its tz_unit_friction (and, for USACE sand,
// its tz_friction_angle). A zp or r of 0 or less takes the default, 1% of the
// outside diameter and 0.9.
void build_clay_tz_curve(Analysis& a, int k, double zp, double r);
void build_sand_tz_curve(Analysis& a, int k, double zp);

// Scales the movements and loads of curve k by the modification factors at
// the depth, when the input gives them.
void apply_tz_modification_factors(Analysis& a, int k, double depth);

// The whole curve k at the depth. The caller sets tz_unit_friction(k),
// tz_friction_angle(k) and tz_soil_kind(k) first; kind 2 gives the clay
// curve, every other kind the sand curve.
void build_tz_curve_at_depth(Analysis& a, int k, double depth);

// Curve shapes and lookups kept beside the ones in use; no stage calls them.

// Sand curve on fixed movements, t proportional to z up to f at 0.1 in
// (USACE: the sand curve in use).
void tz_curve_sand_old(Analysis& a, int k);
// Clay curve with zp = 0.01 D and r = 0.9 whatever the soil table gives
// (USACE: the clay curve in use).
void tz_curve_clay_old(Analysis& a, int k);

// Unit side friction (psi | kPa) from the slope of the cumulative side
// resistance along the nodes. A depth below the deepest node is replaced by
// that node's depth. 0 where no two nodes at least 1e-6 apart stand around
// the depth.
double unit_friction_from_load_curve(const Analysis& a, double& depth);

// The API RP 2A unit side friction of the nodes at the depth (ksf | kPa),
// looked up as unit_side_friction_at_depth does.
double interpolate_node_array(const Analysis& a, double depth);

struct TzModificationFactors {
  double load = 1.0;      // on t
  double movement = 1.0;  // on z
};
// The modification factors at the depth, whatever the input's flag.
TzModificationFactors interpolate_profile_pair(const Analysis& a, double depth);

}  // namespace doran
