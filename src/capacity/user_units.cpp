// General method: the engineer's own unit side friction and unit end bearing
// from the soil data, integrated along the pile.
//
// Side resistance: the unit friction of the sublayer holding each node over
// the length increment ending there, times the perimeter and the resistance
// factor on unit friction. Tip: the unit bearing of the sublayer holding the
// node times the toe area (the full section, or the wall annulus of an
// unplugged pipe; a given tip area replaces both). No interpolation inside
// a sublayer, no zero friction length, no limits; a tension reduction of the
// unit friction is applied where the sublayers are built. Below the deepest
// sublayer its values go on.
#include "capacity/user_units.hpp"

#include "capacity/side_integration.hpp"
#include "capacity/sublayer_locator.hpp"
#include "model/analysis.hpp"

namespace doran {

void compute_user_unit_resistance(Analysis& a) {
  const Sublayer& seg = a.seg;
  const PileData& p = a.pile;
  CapacityTables& c = a.tables;
  const bool english = a.options.unit_system == 1;
  const int n = side_node_count(a);
  const double perimeter = side_perimeter(a);
  const double dz = p.length_increment;

  const double od = p.outside_diameter;
  double area;
  if (a.options.plug_option == 2) {
    // unplugged: the wall annulus
    const double di = p.enhanced_end_inside_diameter;
    area = 0.7853975f * (od * od - di * di) / (english ? 144.0 : 1000000.0);
  } else {
    const double d = od / (english ? 12.0 : 1000.0);
    area = 0.7853975f * (d * d);
  }
  if (p.tip_area_input > 1e-4f) area = p.tip_area_input;

  set_vertical_node_depths(a, n);
  const SublayerLocator locator(seg);
  // The sublayer holding node j (the upper one on a boundary).
  int hint = 1;
  auto holding = [&](int j) {
    const int k = locator.find(a.nodes.node_depth(j), hint);
    if (k >= 1) return k;
    return locator.count() >= 1 ? locator.count() : 1;
  };

  c.current_side_resistance(1) = 0.0;
  c.current_tip_resistance(1) = seg.seg_user_unit_bearing(holding(1)) * area;
  for (int j = 2; j <= n; ++j) {
    const int k = holding(j);
    c.current_side_resistance(j) = c.current_side_resistance(j - 1) +
                                   seg.seg_user_unit_friction(k) * dz * perimeter *
                                       seg.seg_friction_factor(own_sublayer(seg, j));
    c.current_tip_resistance(j) = seg.seg_user_unit_bearing(k) * area;
  }
}

}  // namespace doran
