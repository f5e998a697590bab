// vhr-generate-match: writes a realistic match log for tests, benchmarks and
// the example, the same bytes for the same options and seed.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "tools/match_generator.h"

namespace {

constexpr const char* kProgram = "vhr-generate-match";

void AddOptions(CLI::App& app, vhr::tools::MatchOptions& options, std::string& output) {
  app.add_option("--seed", options.seed, "Seed of the match")->capture_default_str();
  app.add_option("--players", options.players, "Players, 1 to 16 (1 to 10 numbered)")
      ->capture_default_str();
  const std::map<std::string, vhr::tools::LogFormat> formats = {
      {"blocks", vhr::tools::LogFormat::kBlocks},
      {"numbered", vhr::tools::LogFormat::kNumbered},
      {"mixed", vhr::tools::LogFormat::kMixed}};
  app.add_option("--format", options.format,
                 "blocks (pNr: blocks), numbered (P3X: lines) or mixed (both)")
      ->transform(CLI::CheckedTransformer(formats))
      ->default_str("blocks");
  app.add_option("--level", options.level, "Level number")->capture_default_str();
  auto* seconds = app.add_option("--seconds", options.seconds, "Match length in seconds")
                      ->capture_default_str();
  app.add_option("--size", options.sizeBytes, "Write about this many bytes instead")
      ->excludes(seconds);
  app.add_option("--interval", options.interval, "Seconds between frames of player state")
      ->capture_default_str();
  app.add_option("--chatter", options.chatter,
                 "Engine lines that match no key, on average, after each player's state")
      ->capture_default_str();
  app.add_option("-o,--output", output, "Output file (default: standard output)");
}

int Generate(const vhr::tools::MatchOptions& options, const std::string& output) {
  std::ofstream file;
  if (!output.empty()) {
    file.open(output, std::ios::binary);
    if (!file) {
      std::cerr << kProgram << ": could not create \"" << output << "\"\n";
      return 1;
    }
  }
  std::ostream& out = output.empty() ? std::cout : file;
  vhr::tools::GenerateMatch(options, out);
  out.flush();
  if (!out) {
    std::cerr << kProgram << ": could not write the log\n";
    return 1;
  }
  return 0;
}

int Run(int argc, char** argv) {
  CLI::App app{"Writes a realistic Vorhelm match log (CR LF line ends).", kProgram};
  vhr::tools::MatchOptions options;
  std::string output;
  AddOptions(app, options, output);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << kProgram << ": " << e.what() << '\n';
    return 2;
  }
  return Generate(options, output);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Setting up the options can fail too (out of memory), not only the run.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << kProgram << ": " << e.what() << '\n';
    return 2;
  }
}
