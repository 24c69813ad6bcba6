/* DORAN: axial capacity and short-term settlement of single driven piles.
 *
 * The library exports one function. The host writes names.dat, the input
 * data file and the CPT file into its working directory, then calls
 *
 *     int32_t status = VUDIDU(DORAN_HANDSHAKE_FIRST, DORAN_HANDSHAKE_SECOND);
 *
 * Status 0: the analysis ran to its end.
 * Status 1, each time with the reason in the report:
 *   - the computation did not proceed (input the run cannot use, a soil
 *     profile too short for the pile, more than 500 sublayers or nodes);
 *   - the pile could not be analysed for load settlement (capacity tables
 *     of fewer than two rows, an axial stiffness EA of 0 or less), after
 *     its capacity tables;
 *   - a value written to the report or the plot data file was not finite
 *     (NaN or an infinity).
 * Status 1 also when the second handshake value was refused, and 2 when the
 * first was (no analysis is run).
 * A file that cannot be opened, read or written ends the host process with
 * the error number as its exit status, after a diagnostic on standard error.
 */
#ifndef DORAN_VUDIDU_H
#define DORAN_VUDIDU_H

#include <stdint.h>

#define DORAN_HANDSHAKE_FIRST ((int32_t)0x444F5241) /* "DORA" */
#define DORAN_HANDSHAKE_SECOND ((int32_t)1)

#ifdef __cplusplus
extern "C" {
#endif

__attribute__((visibility("default"))) int32_t VUDIDU(int32_t first, int32_t second);

#ifdef __cplusplus
}
#endif

#endif
