// A console reporter that keeps each benchmark's time after the usual table,
// so a program can print its figures against their goals at the end: the
// median when the runs are repeated, else the single run, in CPU time (the
// steadier of the two on a shared machine) and wall time.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace vhr::bench {

struct Times {
  double cpu = 0;  // in the benchmark's own unit
  double wall = 0;
};

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!single && run.aggregate_name != "median") continue;
      times_[run.run_name.function_name + "/" + run.run_name.args] = {run.GetAdjustedCPUTime(),
                                                                      run.GetAdjustedRealTime()};
    }
  }

 protected:
  // By name and arguments, "BM_Floor/" for one without arguments; zero
  // times when it did not run.
  Times TimesOf(const std::string& name) const {
    const auto found = times_.find(name);
    return found == times_.end() ? Times{} : found->second;
  }

 private:
  std::map<std::string, Times> times_;
};

// Runs the benchmarks named on the command line with the reporter.
template <typename Reporter>
int RunWith(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace vhr::bench
