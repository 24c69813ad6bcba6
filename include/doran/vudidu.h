/* DORAN: axial capacity and short-term settlement of single driven piles.
 *
 * The library exports one function. The host writes names.dat, the input
 * data file and the CPT file into its working directory, then calls
 *
 *     int32_t status = VUDIDU(DORAN_HANDSHAKE_FIRST, DORAN_HANDSHAKE_SECOND);
 *
 * Status 0: the analysis ran to its end; 1: the computation did not proceed
 * (the reason is in the report), or the second handshake value was refused;
 * 2: the first handshake value was refused. A file that cannot be opened,
 * read or written ends the host process with the error number as its exit
 * status, after a diagnostic on standard error.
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
