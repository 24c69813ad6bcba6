// A load-settlement analysis on scratch report and plot data files: soil
// points with their t-z columns, and the node profile that the capacity
// passes hand over.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/analysis.hpp"
#include "model/unit_labels.hpp"
#include "run/front_end_test_support.hpp"
#include "text/text_file.hpp"

namespace doran::settlement_test {

// One soil point: depth (ft | m), type, friction angle, t-z peak movement
// (in | m) and residual ratio.
struct Point {
  double depth;
  double type;
  double phi = 0.0;
  double zp = 0.0;
  double r = 0.0;
};

inline void set_points(Analysis& a, std::initializer_list<Point> points) {
  SoilProfile& s = a.soil;
  s.soil_point_count = 0;
  for (const Point& p : points) {
    const int i = ++s.soil_point_count;
    s.soil_depth(i) = p.depth;
    s.soil_type(i) = p.type;
    s.soil_friction_angle(i) = p.phi;
    s.soil_tz_peak_movement(i) = p.zp;
    s.soil_tz_residual_ratio(i) = p.r;
  }
}

// n nodes one length increment dz apart along the pile, with the unit side
// friction f(penetration) in ksf | kPa.
inline void set_nodes(Analysis& a, int n, double dz, const std::function<double(double)>& f) {
  a.nodes.penetration_point_count = n;
  a.nodes.tz_node_count = n;
  for (int i = 1; i <= n; ++i) {
    a.nodes.node_depth(i) = (i - 1) * dz;
    a.work.node_limited_unit_friction(i) = f((i - 1) * dz);
  }
}

// An analysis in `unit_system` (1 English, 2 SI) with the method for unit
// load transfers `method`, a circular pile of OD 24 in (610 mm in SI) and its
// unit labels, writing to t.out and t.plt in a directory of its own.
class CurveFiles : public ::testing::Test {
 protected:
  void start(int unit_system, int method) {
    a_ = std::make_unique<Analysis>();
    Analysis& a = *a_;
    a.options.unit_system = unit_system;
    a.options.load_transfer_method = method;
    a.pile.outside_diameter = unit_system == 1 ? 24.0 : 610.0;
    set_unit_labels(a, unit_system);
    open_text_file(a.io.report, dir_.file("t.out"), kReportUnit, FileUse::write);
    open_text_file(a.io.plot, dir_.file("t.plt"), kPlotUnit, FileUse::write);
  }
  std::string report() {
    close_text_file(a_->io.report);
    return dir_.read("t.out");
  }
  std::string plot() {
    close_text_file(a_->io.plot);
    return dir_.read("t.plt");
  }

  test::TempDir dir_;
  std::unique_ptr<Analysis> a_;
};

}  // namespace doran::settlement_test
