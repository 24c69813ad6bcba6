// Tomlinson's adhesion of driven piles in cohesive soil, as the FHWA method
// uses it: the three soil-profile cases, the penetration ratio and the alpha
// charts.
#pragma once

#include <array>

#include "model/analysis.hpp"

namespace doran {

// Adhesion factor alpha by undrained strength su (ksf | kPa) and penetration
// ratio D/b, into adhesion_factor: case 1, sands or sandy gravels over the
// cohesive stratum; case 2, soft clays or silts over it; case 3, a stiff
// cohesive stratum without overlying strata.
void tomlinson_alpha_case1(Analysis& a, double su, double depth_ratio);
void tomlinson_alpha_case2(Analysis& a, double su, double depth_ratio);
void tomlinson_alpha_case3(Analysis& a, double su, double depth_ratio);

// The cohesive sublayers of one FHWA computation, visited in order of depth
// with the cohesionless ones between them: the case in force and the
// cohesive thickness penetrated so far.
class TomlinsonAdhesion {
 public:
  struct Choice {
    int tomlinson_case = 0;
    double depth_ratio = 0.0;  // D/b
  };

  // Cohesive sublayer i: its case and D/b, alpha from the chart of the case,
  // alpha su at both ends of fhwa_unit_friction(i) and alpha x remolded
  // strength at both ends of the FHWA slot of the remolded unit friction.
  Choice cohesive_sublayer(Analysis& a, int i);

  // A cohesionless sublayer: the next cohesive sublayer chooses its case anew.
  void cohesionless_sublayer() { case_ = 0; }

 private:
  double penetration_ratio(const Analysis& a, int i);
  int case_in_force(const Analysis& a, int i);

  int case_ = 0;                   // 0 while no case is chosen
  double cohesive_thickness_ = 0;  // S: cohesive soil intervals penetrated
  double previous_bottom_ = 0;     // the last min(pile length, stratum bottom)
  // soil intervals (pairs of soil points, by the upper point) whose
  // thickness S holds
  std::array<bool, kMaxSoilPoints + 1> completed_{};
};

}  // namespace doran
