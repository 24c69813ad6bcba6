// The side-resistance pipeline shared by the design methods: unit friction at
// the sublayer ends carried to the nodes, scaled for tension, limited,
// integrated increment by increment and summed plainly and with the
// resistance factors on unit friction.
#pragma once

#include "model/analysis.hpp"

namespace doran {

// Node count of the embedded pile, int(L / DZ + 1e-6) + 1, held within the
// node tables (1 for a length increment that is not positive).
int side_node_count(const Analysis& a);

// Pile perimeter 3.14159 x OD, in ft | m.
double side_perimeter(const Analysis& a);

// node_depth(j) := (j - 1) x node_spacing for j = 1..n: vertical depths.
void set_vertical_node_depths(Analysis& a, int n);

// Unit friction at vertical depth d from seg_unit_friction (or from the
// sublayer-end table of a method that keeps its own): 0 above the zero
// friction length, linear within the sublayer that holds the depth (the upper
// one on a boundary), the bottom value of the deepest sublayer below it.
double unit_friction_at_depth(const Analysis& a, double d);
double unit_friction_at_depth(const Analysis& a, const Table<Ends, kMaxSublayers>& seg_friction,
                              double d);

// node_unit_friction(j) for j = 1..n at the node depths (or a method's own
// node table from its own sublayer-end table).
void interpolate_node_unit_friction(Analysis& a, int n);
void interpolate_node_unit_friction(Analysis& a, int n, const Table<Ends, kMaxSublayers>& seg_friction,
                                    Table<double, kMaxNodes>& node_friction);

// How a method limits its node values.
enum class SideLimit {
  none,            // no limit: full trapezoids, limited = unlimited, no tension factor
  limit_nodes,     // limited copy per node, increments from the unlimited values under a cap
  carry_limited,   // the node value itself is limited; increments start from the
                   // previous node's limited value, tension on nodes 2..n
};

struct SideIntegration {
  int transfer_slot = 0;  // slot of transfer_side_resistance (flag order)
  SideLimit limit = SideLimit::none;
  bool tension_factor = false;  // node values x tension_friction_factor in tension
  Table<double, kMaxNodes>* node_max_friction = nullptr;  // method's work arrays
  Table<double, kMaxNodes>* increment_cap = nullptr;
  // A method that keeps node arrays of its own integrates into them; without
  // them the shared node_unit_friction, node_increment_resistance and
  // node_side_resistance serve.
  Table<double, kMaxNodes>* node_unit_friction = nullptr;
  Table<double, kMaxNodes>* increment_resistance = nullptr;
  Table<double, kMaxNodes>* side_resistance = nullptr;
  // Perimeter of the increment that ends at each node (a tapered pile), in
  // place of the one perimeter of a straight pile.
  const Table<double, kMaxNodes>* increment_perimeter = nullptr;
};

// From the node unit friction to the sums: maximum unit friction per node
// (from the sublayer with the node's number), tension factor, limit and
// increment cap, plain and reduced sums, the copy for load transfer by
// reduced_friction_switch; node_side_resistance (or the method's own
// cumulative table) holds the reduced sums on return.
void integrate_side_resistance(Analysis& a, int n, double perimeter, const SideIntegration& how);

}  // namespace doran
