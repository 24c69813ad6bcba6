/*
 * Reads a point count and then that many depth and qc pairs into the CPT profile, one record per
 * point.
 */
#include "input/cpt_file.hpp"

#include <string>

#include "model/analysis.hpp"
#include "input/input_rejected.hpp"
#include "text/free_format.hpp"
#include "text/text_file.hpp"

namespace doran {

void read_cpt_file(Analysis& a) {
  TextFile& in = a.io.cpt;
  CptProfile& c = a.cpt;
  std::int32_t unused = 0;
  read_free_format(in, "record 1 (number of CPT points)", {unused, c.n_cpt});
  // Checked before the loop so that no row lands past the 1000-row tables; 0 or less reads none.
  if (c.n_cpt > kMaxCptPoints) {
    throw InputRejected(
        "(/,/,10X,'INPUT ERROR - NUMBER OF CPT POINTS =',I11,/,10X,"
        "'  EXCEEDS THE LIMIT OF 1000')",
        c.n_cpt);
  }
  for (int i = 1; i <= c.n_cpt; ++i) {
    read_free_format(in, "CPT point " + std::to_string(i), {c.cpt_depth(i), c.cpt_qc(i)});
  }
  close_text_file(in);
}

}  // namespace doran
