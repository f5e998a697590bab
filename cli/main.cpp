/*
 * Process entry, which runs RunCli on argv with std::cout and std::cerr and returns its status.
 */
#include <iostream>

#include "cli/cli_app.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return vhr::cli::RunCli(argc, argv, std::cout, std::cerr);
}
