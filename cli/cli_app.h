// vhreplay-cli as a function over streams, so tests run it in-process.
#pragma once

#include <iosfwd>

namespace vhr::cli {

// Parses the arguments, runs the chosen command and returns the exit status:
// 0 on success, 1 when the log cannot be opened, CLI11's code (2 and up) for
// usage errors. Never throws.
int RunCli(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace vhr::cli
