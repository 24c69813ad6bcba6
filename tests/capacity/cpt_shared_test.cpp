#include "capacity/cpt_shared.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <memory>
#include <sstream>
#include <string>

#include "capacity/fugro.hpp"
#include "capacity/icp.hpp"
#include "capacity/ngi.hpp"
#include "capacity/side_fixture.hpp"
#include "capacity/uwa.hpp"
#include "model/analysis.hpp"

namespace doran {
namespace {

using side_test::make_clay;
using side_test::side_profile;

void set_cpt(Analysis& a, std::initializer_list<std::pair<double, double>> points) {
  a.cpt.n_cpt = 0;
  for (const auto& [depth, qc] : points) {
    ++a.cpt.n_cpt;
    a.cpt.cpt_depth(a.cpt.n_cpt) = depth;
    a.cpt.cpt_qc(a.cpt.n_cpt) = qc;
  }
}

TEST(CptQcAtDepth, ClampedLinearInterpolation) {
  auto a = std::make_unique<Analysis>();
  // no profile: 0 everywhere (a negative count as well)
  EXPECT_EQ(cpt_qc_at_depth(*a, 3.0), 0.0);
  a->cpt.n_cpt = -1;
  EXPECT_EQ(cpt_qc_at_depth(*a, 3.0), 0.0);
  // one point: its qc everywhere
  set_cpt(*a, {{5.0, 100.0}});
  for (double z : {0.0, 5.0, 50.0}) EXPECT_EQ(cpt_qc_at_depth(*a, z), 100.0);

  set_cpt(*a, {{2.0, 100.0}, {4.0, 300.0}, {8.0, 100.0}});
  struct Case {
    double z, qc;
  };
  // above and at the first point: 100; halfway 2..4: 200; at an interior
  // point: 300; halfway 4..8: 200; below the last point: 100
  const Case cases[] = {{0.0, 100.0}, {2.0, 100.0}, {3.0, 200.0}, {4.0, 300.0},
                        {7.0, 150.0}, {6.0, 200.0}, {8.0, 100.0}, {20.0, 100.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    EXPECT_DOUBLE_EQ(cpt_qc_at_depth(*a, c.z), c.qc);
  }
}

TEST(SublayerConeResistance, SoilTableProfileOrBlowCount) {
  struct Case {
    const char* what;
    int units, n_cpt;
    double seg_qc, blows, qc;
  };
  const Case cases[] = {
      // the soil table's qc wins over the profile; English psf to ksf
      {"table English", 1, 2, 20000.0, 0.0, 20.0},
      {"table SI", 2, 2, 5000.0, 0.0, 5000.0},
      {"table at 1e-5", 2, 2, 1e-5, 0.0, 1e-5},
      // no table qc: the profile (0, 1000) .. (10, 11000) at the penetration
      // (3 - 1) x DZ = 2 ft of node 3: 3000 psf = 3 ksf; SI kPa unchanged
      {"profile English", 1, 2, 0.0, 0.0, 3.0},
      {"profile SI", 2, 2, 0.0, 0.0, 3000.0},
      // no profile: 2.8 pa per blow, 2.8 x 100 x 10 and 2.8 x 2.0885546 x 10
      {"blows SI", 2, 0, 0.0, 10.0, 2800.0},
      {"blows English", 1, 0, 0.0, 10.0, 58.479528},
      {"no blows", 1, 0, 0.0, 0.0, 0.0},
      // a negative count keeps the table value, in ksf
      {"negative count", 1, -1, 5e-6, 10.0, 5e-9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = side_profile(c.units, 4, 1.0, 0.0, 4.0);
    // a battered pile: the lookup follows the pile, not the vertical
    a->nodes.node_spacing = 0.9;
    set_cpt(*a, {{0.0, 1000.0}, {10.0, 11000.0}});
    a->cpt.n_cpt = c.n_cpt;
    a->seg.seg_qc(3) = c.seg_qc;
    a->seg.seg_ysr_or_blows(3) = c.blows;
    EXPECT_NEAR(sublayer_cone_resistance(*a, 3), c.qc, 1e-7 * std::max(c.qc, 1e-8));
  }
}

TEST(PlasticIndexCharts, InterfaceFrictionAngle) {
  struct Case {
    double pi, delta, peak;
  };
  // 17 - 2.5 x (17 - 15.2) / 5 = 16.1; 8.5 + 0.5 x 0.7 = 8.85; 21.5 - 0.5 x 1.5 = 20.75;
  // the chart values 15.2, 9.2, 17.7, 17.2 are single precision
  const Case cases[] = {
      {-1.0, 34.0, 40.0}, {0.0, 34.0, 40.0},  {2.5, 33.0, 38.0},  {20.0, 24.5, 26.0},
      {42.5, 16.1, 20.75}, {45.0, 15.2, 20.0}, {77.5, 8.85, 17.1}, {80.0, 8.5, 17.0},
      {120.0, 8.5, 17.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pi);
    EXPECT_NEAR(delta_from_plastic_index(c.pi), c.delta, 1e-6);
    EXPECT_NEAR(delta_peak_from_plastic_index(c.pi), c.peak, 1e-6);
  }
}

// SI clay for the MTD rule: OD 610 mm closed (R* 305 mm), 20 m embedded,
// DZ 1 m; sublayer j with sigma'v 100 / 110 kPa, su 40, su,r 20 (St 2),
// YSR 2, PI 20 (delta 24.5 deg); the running method ICP/MTD.
std::unique_ptr<Analysis> mtd_clay(int units = 2) {
  auto a = side_profile(units, 20, 1.0, 0.0, 20.0);
  a->work.method_index = kIndexIcp;
  for (int j = 1; j <= 20; ++j) {
    make_clay(*a, j, 40.0, 20.0);
    a->seg.seg_ysr_or_blows(j) = 2.0;
    a->seg.seg_plastic_index(j) = 20.0;
    a->seg.seg_vertical_stress(j) = Ends{100.0, 110.0};
  }
  return a;
}

// The report records written while `body` runs.
template <class F>
std::string report_of(Analysis& a, F body) {
  std::ostringstream out;
  a.io.report.bind_console(&out, nullptr);
  body();
  return out.str();
}

TEST(MtdClay, UnitFrictionAndRemoldedSlot) {
  struct Case {
    const char* what;
    int j;
    double di, su_r, ysr, pi;
    double f_top, f_bottom;
  };
  // Kc = (2 - 0.625 log10 St) YSR^0.42 (h/R*)^-0.2; f = 0.8 sigma'v tan(delta) Kc
  // (python on the rule); the bottom value is 110 / 100 of the top one
  const Case cases[] = {
      // h/R* = 20 m / 305 mm = 65.574
      {"node 1", 1, 0.0, 20.0, 2.0, 20.0, 38.28284, 42.11113},
      // 2 m to the tip: h/R* 6.56 raised to 8
      {"near the tip", 19, 0.0, 20.0, 2.0, 20.0, 58.30855, 64.13940},
      // open end Di 305: R* = sqrt((610^2 - 305^2) / 4) = 264.138, h/R* 75.718
      {"open end", 1, 305.0, 20.0, 2.0, 20.0, 37.19720, 40.91692},
      // sensitivity 1: Kc = 2 YSR^0.42 (h/R*)^-0.2
      {"St 1", 1, 0.0, 40.0, 2.0, 20.0, 42.25814, 46.48396},
      // no remolded strength: taken as St 1, no infinity
      {"no remolded", 1, 0.0, 0.0, 2.0, 20.0, 42.25814, 46.48396},
      // YSR 0: no clay friction
      {"YSR 0", 1, 0.0, 20.0, 0.0, 20.0, 0.0, 0.0},
      // PI 0: delta 34 deg
      {"PI 0", 1, 0.0, 20.0, 2.0, 0.0, 56.66143, 62.32757},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = mtd_clay();
    a->pile.enhanced_end_inside_diameter = c.di;
    a->seg.seg_remolded_strength(c.j) = c.su_r;
    a->seg.seg_ysr_or_blows(c.j) = c.ysr;
    a->seg.seg_plastic_index(c.j) = c.pi;
    const std::string report = report_of(*a, [&] { mtd_clay_unit_friction(*a, c.j); });
    EXPECT_EQ(report, "");
    const Ends f = a->work.seg_unit_friction(c.j);
    EXPECT_NEAR(f.top, c.f_top, 1e-4);
    EXPECT_NEAR(f.bottom, c.f_bottom, 1e-4);
    const Ends r = a->results.remolded_unit_friction_by_method(c.j, kIndexIcp);
    EXPECT_EQ(r.top, f.top);
    EXPECT_EQ(r.bottom, f.bottom);
  }
}

TEST(MtdClay, ClosedEndedPipeWithItsInsideDiameterKeepsTheFullRadius) {
  // R* = R = 305 mm, as "node 1" above, not the open-ended 264.138 mm
  auto a = mtd_clay();
  a->options.pile_end_closed = 1;
  a->pile.enhanced_end_inside_diameter = 305.0;
  mtd_clay_unit_friction(*a, 1);
  EXPECT_NEAR(a->work.seg_unit_friction(1).top, 38.28284, 1e-4);
}

TEST(MtdClay, NegativePlasticIndexWritesTheRecordAndUses34Degrees) {
  auto a = mtd_clay();
  a->seg.seg_plastic_index(1) = -1.0;
  const std::string report = report_of(*a, [&] { mtd_clay_unit_friction(*a, 1); });
  EXPECT_EQ(report, " ERROR - NO DATA FOUND FOR PLASTIC INDEX.\r\n");
  // as PI 0 above
  EXPECT_NEAR(a->work.seg_unit_friction(1).top, 56.66143, 1e-4);
}

TEST(MtdClay, StressFloorInSiOnlyAndNoTensionFactor) {
  // SI: a bottom stress of 0 is raised to 1e-10 and stored back
  auto a = mtd_clay();
  a->seg.seg_vertical_stress(1) = Ends{0.0, 0.0};
  mtd_clay_unit_friction(*a, 1);
  EXPECT_EQ(a->seg.seg_vertical_stress(1).bottom, static_cast<double>(1e-10f));
  EXPECT_EQ(a->seg.seg_vertical_stress(1).top, 0.0);

  // English: no floor. 24 in pile, 60 ft, sigma'v 2 ksf, su 0.8, su,r 0.4:
  // h/R* = 60 x 12 / 12 = 60, f = 0.779381 ksf
  auto b = mtd_clay(1);
  b->pile.pile_length = 60.0;
  make_clay(*b, 1, 0.8, 0.4);
  b->seg.seg_vertical_stress(1) = Ends{2.0, 0.0};
  mtd_clay_unit_friction(*b, 1);
  EXPECT_EQ(b->seg.seg_vertical_stress(1).bottom, 0.0);
  EXPECT_NEAR(b->work.seg_unit_friction(1).top, 0.779381, 1e-6);

  // tension changes nothing
  auto c = mtd_clay();
  c->options.loading_type = 1;
  c->options.tension_friction_factor = 0.5;
  mtd_clay_unit_friction(*c, 1);
  EXPECT_NEAR(c->work.seg_unit_friction(1).top, 38.28284, 1e-4);
}

struct CptMethod {
  const char* name;
  void (*routine)(Analysis&);
  int method_index, flag;
  Table<double, kMaxNodes> MethodLocals::*max_friction;
  Table<double, kMaxNodes> MethodLocals::*cap;
};

const CptMethod kCptMethods[] = {
    {"NGI", compute_ngi_side_resistance, kIndexNgi, kFlagNgi, &MethodLocals::ngi_node_max_friction,
     &MethodLocals::ngi_increment_cap},
    {"ICP/MTD", compute_icp_side_resistance, kIndexIcp, kFlagIcp, &MethodLocals::icp_node_max_friction,
     &MethodLocals::icp_increment_cap},
    {"FUGRO", compute_fugro_side_resistance, kIndexFugro, kFlagFugro, &MethodLocals::fugro_node_max_friction,
     &MethodLocals::fugro_increment_cap},
    {"UWA", compute_uwa_side_resistance, kIndexUwa, kFlagUwa, &MethodLocals::uwa_node_max_friction,
     &MethodLocals::uwa_increment_cap},
};

// English sand of 12 one-foot sublayers (qc 200 ksf, 0.12 ksf per ft) under
// a 24 in pile 10 ft long, in tension with a tension factor of 0.5, a
// maximum unit friction far below the friction, friction factors 0.5 and the
// reduced sums for the load transfer; a zero friction length of 2.5 ft.
// Node j >= 2 lies at the bottom of sublayer j - 1, so its unit friction is
// that value, and the side resistance is the sum of full trapezoids.
TEST(CptSideResistance, NoLimitNoTensionFactorOwnSlots) {
  for (const CptMethod& m : kCptMethods) {
    SCOPED_TRACE(m.name);
    auto a = side_profile(1, 12, 1.0, 0.12, 10.0);
    for (int k = 1; k <= 12; ++k) {
      a->seg.seg_qc(k) = 200000.0;
      a->seg.seg_max_unit_friction(k) = 0.001;
      a->seg.seg_friction_factor(k) = 0.5;
    }
    a->options.loading_type = 1;
    a->options.tension_friction_factor = 0.5;
    a->options.reduced_friction_switch = 1;
    a->pile.zero_friction_length = 2.5;
    (a->locals.*m.max_friction).fill(7.0);
    (a->locals.*m.cap).fill(7.0);
    m.routine(*a);

    const MethodWork& w = a->work;
    EXPECT_EQ(w.method_index, m.method_index);
    const double perimeter = 3.14159f * 2.0;
    double sum = 0.0;
    for (int j = 1; j <= 11; ++j) {
      SCOPED_TRACE(j);
      // above the zero friction length (nodes at 0, 1 and 2 ft): none
      const double expected = j <= 3 ? 0.0 : w.seg_unit_friction(j - 1).bottom;
      EXPECT_EQ(w.node_unit_friction(j), expected);
      EXPECT_EQ(w.node_limited_unit_friction(j), expected);
      EXPECT_EQ((a->locals.*m.max_friction)(j), 0.0);
      EXPECT_EQ((a->locals.*m.cap)(j), 0.0);
      if (j >= 2) {
        sum += 0.5 * (w.node_unit_friction(j - 1) + w.node_unit_friction(j)) * perimeter;
        EXPECT_NEAR(w.node_side_resistance(j), 0.5 * sum, 1e-9 * sum);
        EXPECT_NEAR(a->results.transfer_side_resistance(j, m.flag), 0.5 * sum, 1e-9 * sum);
      }
    }
    EXPECT_GT(w.node_unit_friction(11), 0.0);
    EXPECT_EQ(a->nodes.node_depth(11), 10.0);
  }
}

}  // namespace
}  // namespace doran
