/*
 * Fills the report's unit labels from English or SI texts, blank-padded to equal lengths so both
 * systems line up; the modulus label is set elsewhere.
 */
#include "model/unit_labels.hpp"

#include "model/analysis.hpp"

namespace doran {

void set_unit_labels(Analysis& a, int unit_system) {
  UnitLabels& l = a.labels;
  const bool english = unit_system == 1;
  l.length_label.assign(english ? "FT." : "M. ");
  l.diameter_label.assign(english ? "IN." : "MM.");
  l.force_label.assign(english ? "KIP" : "KN.");
  l.stress_label.assign(english ? "KSF" : "KPA");
  l.unit_weight_label.assign(english ? "LB/FT^3" : "KN/M^3 ");
  l.area_label.assign(english ? "IN2" : "M2 ");
}

}  // namespace doran
