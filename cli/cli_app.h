// vhreplay-cli as a function over streams, so tests run it in-process.
#pragma once

#include <iosfwd>

namespace vhr::cli {

// Parses the arguments, runs the chosen command and returns the exit status:
// 0 on success, 1 when the log cannot be opened or read or an output cannot
// be written, 2 for usage errors, which are all found before the log is
// read. Every error is one line on err. Never throws.
int RunCli(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace vhr::cli
