// doran: the command-line host. Runs the analysis whose names.dat is in DIR
// (default: the current directory) and exits with the status of the run, or
// with the error number of a failed file operation.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "doran/vudidu.h"

namespace {

void print_usage(std::FILE* out) {
  std::fputs(
      "usage: doran [DIR]\n"
      "\n"
      "Runs the pile analysis whose names.dat is in DIR (default: the current\n"
      "directory). names.dat names the input data file, the report file, the\n"
      "plot data file and the CPT file, relative to DIR.\n"
      "\n"
      "Exit status:\n"
      "  0      the analysis ran to its end\n"
      "  1      one of these, and the report says which:\n"
      "         the computation did not proceed (input the run cannot use, soil\n"
      "           too short for the pile, more than 500 sublayers or nodes);\n"
      "         the pile could not be analysed for load settlement (after its\n"
      "           capacity tables);\n"
      "         a value written to the report or plot data file was not finite\n"
      "  2      a usage error, or DIR cannot be entered\n"
      "  other  the error number of a failed file operation, after a diagnostic\n"
      "         on standard error\n",
      out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    print_usage(stderr);
    return 2;
  }
  if (argc == 2) {
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
      print_usage(stdout);
      return 0;
    }
    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    if (error) {
      std::fprintf(stderr, "doran: cannot enter %s: %s\n", argv[1], error.message().c_str());
      return 2;
    }
  }
  return VUDIDU(DORAN_HANDSHAKE_FIRST, DORAN_HANDSHAKE_SECOND);
}
