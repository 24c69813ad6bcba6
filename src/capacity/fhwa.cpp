// FHWA design method for driven piles (FHWA driven pile manual), side
// resistance.
//
// Cohesionless soil, Nordlund: f = K_delta C_F p_d sin(delta + omega) /
// cos(omega), delta / phi by pile type and displaced volume V, K_delta from
// the charts for phi = 25, 30, 35 and 40 deg by taper angle omega and V,
// C_F correcting K_delta for delta / phi, p_d the effective vertical stress.
// Cohesive soil (clay and silt): Tomlinson's adhesion alpha su.
//
// Deviations of this system from the published method: p_d is the effective
// stress without any critical-depth limit; K_delta is interpolated linearly
// in V (not in log V) between the volume curves 0.1, 1 and 10 ft3/ft and
// linearly in phi between the four charts; the displaced volume follows the
// plug state of the FHWA toe at the sublayer's node as the toe step left it
// before this computation (plugged: the full section, coring: the steel
// annulus); a maximum unit friction of the soil data limits the node values
// and caps the increments; a tapered pile takes its perimeter at each node.
#include "capacity/fhwa.hpp"

#include <array>
#include <cmath>
#include <cstddef>

#include "capacity/chart_lookup.hpp"
#include "capacity/side_integration.hpp"
#include "capacity/tomlinson.hpp"
#include "model/analysis.hpp"

namespace doran {

namespace {

// A K_delta chart: rows by taper angle (deg), one column per volume curve.
template <std::size_t N>
struct KDeltaChart {
  std::array<double, N> taper;
  std::array<std::array<double, N>, 3> k;  // V = 0.1, 1 and 10 ft3/ft
};

// The Nordlund side-friction charts, digitised in English units.
struct NordlundTables {
  // delta / phi: rows by displaced volume (ft3/ft), one column per pile type
  // (1 steel pipe, 2 timber, 3 precast concrete, 4 Raymond step-taper,
  // 5 Raymond uniform taper, 6 H-pile, 7 tapered monotube).
  static constexpr std::array<double, 13> volume = {
      0.08f, 0.1f, 0.2f, 0.3f, 0.4f, 0.52f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.9f};
  static constexpr std::array<std::array<double, 13>, 7> nordlund_delta_phi_table = {{
      {0.342f, 0.342f, 0.342f, 0.342f, 0.41f, 0.476f, 0.516f, 0.593f, 0.652f, 0.697f, 0.733f,
       0.763f, 0.798f},
      {0.404f, 0.404f, 0.404f, 0.404f, 0.466f, 0.527f, 0.562f, 0.637f, 0.693f, 0.734f, 0.766f,
       0.793f, 0.825f},
      {0.466f, 0.466f, 0.466f, 0.466f, 0.525f, 0.59f, 0.63f, 0.708f, 0.767f, 0.813f, 0.848f,
       0.877f, 0.914f},
      {0.571f, 0.571f, 0.571f, 0.571f, 0.637f, 0.699f, 0.736f, 0.814f, 0.873f, 0.917f, 0.953f,
       0.985f, 1.024f},
      {0.801f, 0.801f, 0.801f, 0.801f, 0.845f, 0.895f, 0.925f, 0.994f, 1.053f, 1.11f, 1.159f,
       1.207f, 1.27f},
      {0.727f, 0.747f, 0.827f, 0.8875f, 0.933f, 0.972f, 0.98f, 0.98f, 0.98f, 0.98f, 0.98f, 0.98f,
       0.98f},
      {0.643f, 0.643f, 0.643f, 0.643f, 0.696f, 0.757f, 0.792f, 0.86f, 0.916f, 0.958f, 0.994f,
       1.024f, 1.062f},
  }};

  // The volume curves of the K_delta charts (ft3/ft).
  static constexpr std::array<double, 3> nordlund_volume_points = {0.1f, 1.0f, 10.0f};

  static constexpr KDeltaChart<10> k_delta_phi25 = {
      {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f, 1.2f},
      {{{0.7f, 0.739f, 0.817f, 0.922f, 1.042f, 1.194f, 1.4f, 1.808f, 2.322f, 2.917f},
        {0.85f, 0.902f, 0.992f, 1.085f, 1.206f, 1.353f, 1.536f, 1.886f, 2.337f, 2.917f},
        {1.0f, 1.05f, 1.136f, 1.237f, 1.349f, 1.478f, 1.646f, 1.944f, 2.316f, 2.917f}}}};
  static constexpr KDeltaChart<14> k_delta_phi30 = {
      {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 1.9f},
      {{{0.85f, 1.043f, 1.26f, 1.551f, 2.017f, 2.56f, 3.18f, 4.332f, 5.36f, 5.934f, 6.244f,
         6.399f, 6.487f, 6.494f},
        {1.15f, 1.408f, 1.629f, 1.958f, 2.435f, 2.928f, 3.444f, 4.421f, 5.36f, 5.934f, 6.244f,
         6.399f, 6.487f, 6.494f},
        {1.45f, 1.745f, 1.978f, 2.339f, 2.746f, 3.18f, 3.638f, 4.499f, 5.36f, 5.934f, 6.244f,
         6.399f, 6.487f, 6.494f}}}};
  static constexpr KDeltaChart<13> k_delta_phi35 = {
      {0.0f, 0.1f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.6f, 0.75f, 0.88f, 1.0f, 1.11f, 2.0f},
      {{{1.15f, 1.47f, 2.0f, 2.32f, 2.9f, 4.18f, 5.42f, 6.81f, 8.55f, 9.75f, 10.18f, 10.34f,
         10.34f},
        {1.75f, 2.01f, 2.59f, 2.98f, 3.56f, 4.66f, 5.65f, 6.85f, 8.55f, 9.75f, 10.18f, 10.34f,
         10.34f},
        {2.35f, 2.76f, 3.37f, 3.72f, 4.26f, 5.19f, 6.08f, 7.12f, 8.55f, 9.75f, 10.18f, 10.34f,
         10.34f}}}};
  static constexpr KDeltaChart<10> k_delta_phi40 = {
      {0.0f, 0.1f, 0.15f, 0.22f, 0.3f, 0.4f, 0.43f, 0.5f, 0.56f, 2.0f},
      {{{1.7f, 5.12f, 7.36f, 10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f},
        {3.0f, 6.352f, 8.0f, 10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f},
        {4.3f, 7.04f, 8.48f, 10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f}}}};

  // C_F: rows by friction angle (deg), one column per delta / phi.
  static constexpr std::array<double, 9> cf_phi = {14.0, 18.0, 22.0, 26.0, 30.0,
                                                   34.0, 38.0, 42.0, 45.0};
  static constexpr std::array<double, 7> nordlund_cf_columns = {0.2f, 0.4f, 0.6f, 0.8f,
                                                                1.0f, 1.2f, 1.4f};
  static constexpr std::array<std::array<double, 9>, 7> nordlund_cf_table = {{
      {0.83f, 0.77f, 0.71f, 0.64f, 0.58f, 0.5f, 0.42f, 0.32f, 0.24f},
      {0.9f, 0.85f, 0.8f, 0.74f, 0.69f, 0.63f, 0.56f, 0.49f, 0.43f},
      {0.95f, 0.92f, 0.89f, 0.85f, 0.82f, 0.77f, 0.72f, 0.66f, 0.62f},
      {0.99f, 0.98f, 0.97f, 0.95f, 0.94f, 0.92f, 0.9f, 0.87f, 0.84f},
      {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
      {1.01f, 1.02f, 1.02f, 1.02f, 1.03f, 1.05f, 1.07f, 1.09f, 1.12f},
      {1.02f, 1.03f, 1.03f, 1.04f, 1.06f, 1.08f, 1.1f, 1.13f, 1.16f},
  }};
  static_assert(nordlund_cf_table.size() == nordlund_cf_columns.size());
};

// K_delta of one chart. The volume curve: V < 1 reads the 0.1 curve (also
// below 0.1), 1 <= V < 10 the 1 curve, V >= 10 the 10 curve; in the curve K
// is read by taper angle; for 0.1 < V < 10 K goes linearly in V towards the
// next curve.
template <std::size_t N>
double read_k_delta(const KDeltaChart<N>& chart, double taper, double volume) {
  const auto& v = NordlundTables::nordlund_volume_points;
  std::size_t column = 0;
  if (volume >= v[2]) {
    column = 2;
  } else if (volume >= v[1]) {
    column = 1;
  }
  const double chosen = read_chart(chart.taper, chart.k[column], taper);
  if (column + 1 >= v.size() || !(volume > v[0])) return chosen;
  const double next = read_chart(chart.taper, chart.k[column + 1], taper);
  return next + (v[column + 1] - volume) * (chosen - next) / (v[column + 1] - v[column]);
}

// K_delta at friction angle phi: the chart of phi between 25 and 40 deg,
// linear in phi between two charts, the edge chart outside.
double k_delta(double phi, double taper, double volume) {
  // phi < 25
  if (phi < 25.0) return nordlund_k_delta_phi25(taper, volume);
  // 25 <= phi < 30
  if (phi < 30.0) {
    const double k25 = nordlund_k_delta_phi25(taper, volume);
    return k25 + (nordlund_k_delta_phi30(taper, volume) - k25) * (phi - 25.0) / 5.0;
  }
  // 30 <= phi < 35
  if (phi < 35.0) {
    const double k30 = nordlund_k_delta_phi30(taper, volume);
    return k30 + (nordlund_k_delta_phi35(taper, volume) - k30) * (phi - 30.0) / 5.0;
  }
  // 35 <= phi < 40
  if (phi < 40.0) {
    const double k35 = nordlund_k_delta_phi35(taper, volume);
    return k35 + (nordlund_k_delta_phi40(taper, volume) - k35) * (phi - 35.0) / 5.0;
  }
  // phi >= 40
  return nordlund_k_delta_phi40(taper, volume);
}

// Nordlund's unit side friction at the two ends of cohesionless sublayer i.
Ends nordlund_unit_friction(const Analysis& a, int i) {
  const double phi = a.seg.seg_friction_angle(i);
  const double omega = a.pile.taper_angle;
  const double volume = fhwa_displaced_volume(a, i);
  const double delta_over_phi = nordlund_delta_over_phi(volume, a.pile.pile_type);
  const double delta = phi * delta_over_phi;
  const double cf = nordlund_cf_correction(delta_over_phi, phi);
  const double k = k_delta(phi, omega, volume);
  const double sin_term = std::sin((delta + omega) / 57.2958f);
  const double cos_term = std::cos(omega / 57.2958f);
  const Ends sv = a.seg.seg_vertical_stress(i);
  return {k * cf * sv.top * sin_term / cos_term, k * cf * sv.bottom * sin_term / cos_term};
}

}  // namespace

double nordlund_delta_over_phi(double volume, std::int32_t pile_type) {
  // The input admits the pile types 1 to 7; any other reads the steel pipe.
  const int type = pile_type >= 1 && pile_type <= 7 ? pile_type : 1;
  return read_chart(NordlundTables::volume,
                    NordlundTables::nordlund_delta_phi_table[static_cast<std::size_t>(type - 1)],
                    volume);
}

double nordlund_k_delta_phi25(double taper, double volume) {
  return read_k_delta(NordlundTables::k_delta_phi25, taper, volume);
}

double nordlund_k_delta_phi30(double taper, double volume) {
  return read_k_delta(NordlundTables::k_delta_phi30, taper, volume);
}

double nordlund_k_delta_phi35(double taper, double volume) {
  return read_k_delta(NordlundTables::k_delta_phi35, taper, volume);
}

double nordlund_k_delta_phi40(double taper, double volume) {
  return read_k_delta(NordlundTables::k_delta_phi40, taper, volume);
}

double nordlund_cf_correction(double delta_over_phi, double phi) {
  // Each delta / phi column read at phi, then linear in delta / phi between
  // the columns (delta / phi <= 0.2 the first, >= 1.4 the last).
  std::array<double, NordlundTables::nordlund_cf_columns.size()> at_phi{};
  for (std::size_t c = 0; c < at_phi.size(); ++c) {
    at_phi[c] = read_chart(NordlundTables::cf_phi, NordlundTables::nordlund_cf_table[c], phi);
  }
  return read_chart(NordlundTables::nordlund_cf_columns, at_phi, delta_over_phi);
}

double fhwa_displaced_volume(const Analysis& a, int i) {
  const PileData& p = a.pile;
  const bool english = a.options.unit_system == 1;
  const double to_length = english ? 12.0 : 1000.0;
  const double od = p.outside_diameter / to_length;
  const double id = p.inside_diameter / to_length;
  const double c1 = 0.7853975f;
  const double c2 = english ? 0.7853975f : 0.7854f;
  // A tip area of exactly 1e-6 counts as given.
  const bool area_given = p.tip_area_input >= 1e-6f;

  // the steel section, or the tip area given
  double v = area_given ? p.tip_area_input : c1 * (od * od - id * id);
  // the plug state of the toe at the sublayer's node: plugged, the full
  // section; coring, the steel annulus
  const std::int32_t state = a.tip.plug_state(i, kIndexFhwa);
  if (state == 1) {
    v = c2 * od * od;
  } else if (state == 2) {
    v = c1 * (od * od - id * id);
  }
  // an enhanced end section without bore displaces its full section, of a
  // tapered pile at the bottom of the sublayer
  if (p.enhanced_end_length > 0.001f && p.enhanced_end_inside_diameter < 1e-5f) {
    if (p.taper_angle <= 0.0) {
      v = 0.7854f * od * od;
    } else {
      const double d = od - 2.0 * std::tan(p.taper_angle * 0.01745f) *
                                (p.stickup_length + a.seg.seg_bottom_depth(i));
      v = c1 * d * d;
    }
  }
  // an H-pile with a given tip area displaces that area
  if (p.pile_type == 6 && area_given) v = p.tip_area_input;
  // m3/m to ft3/ft
  if (!english) v /= 0.0929f;
  return v;
}

void compute_fhwa_side_resistance(Analysis& a) {
  a.work.method_index = kIndexFhwa;
  MethodResults& r = a.results;
  const int n = side_node_count(a);
  const double perimeter = side_perimeter(a);

  TomlinsonAdhesion cohesive;
  for (int i = 1; i <= a.seg.n_segments; ++i) {
    if (a.seg.seg_soil_type(i) <= 1.0) {
      const Ends f = nordlund_unit_friction(a, i);
      r.fhwa_unit_friction(i) = f;
      r.remolded_unit_friction_by_method(i, kIndexFhwa) = f;
      cohesive.cohesionless_sublayer();
    } else {
      cohesive.cohesive_sublayer(a, i);
    }
  }

  set_vertical_node_depths(a, n);
  interpolate_node_unit_friction(a, n, r.fhwa_unit_friction, r.fhwa_node_unit_friction);

  SideIntegration how;
  how.transfer_slot = kFlagFhwa;
  how.limit = SideLimit::carry_limited;
  how.tension_factor = true;
  how.node_max_friction = &a.locals.fhwa_node_max_friction;
  how.increment_cap = &a.locals.fhwa_increment_cap;
  how.node_unit_friction = &r.fhwa_node_unit_friction;
  how.increment_resistance = &r.fhwa_increment_resistance;
  how.side_resistance = &r.fhwa_side_resistance;

  // A tapered pile: the perimeter at each node from the diameter reduced by
  // the taper down to the node.
  Table<double, kMaxNodes> tapered_perimeter;
  if (a.pile.taper_angle > 0.0) {
    const double od = a.pile.outside_diameter / (a.options.unit_system == 1 ? 12.0 : 1000.0);
    const double tan_taper = std::tan(a.pile.taper_angle * 0.01745f);
    for (int j = 1; j <= n; ++j) {
      tapered_perimeter(j) =
          3.14159f * (od - 2.0 * (a.nodes.node_depth(j) + a.pile.stickup_length) * tan_taper);
    }
    how.increment_perimeter = &tapered_perimeter;
  }
  integrate_side_resistance(a, n, perimeter, how);
}

}  // namespace doran
