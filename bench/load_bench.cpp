// Load throughput of a game log in player blocks next to a plain newline
// scan of the same bytes, the ceiling any line-by-line reader can reach.
// VHR_BENCH_LOG_MB sets the log's size (default 150).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <unistd.h>

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "logimport/game_log_loader.h"
#include "logimport/load_sink.h"

namespace vhr {
namespace {

class NullSink : public LoadSink {
 public:
  void AppendEventLine(const std::string&) override {}
  std::shared_ptr<const Bitmap> LoadMapBitmap(const std::string&, std::string& error) override {
    error = "not loaded in benchmarks";
    return nullptr;
  }
  void WriteCalibration(const std::string&, const std::string&, const std::string&,
                        const std::string&) override {}
};

class LogWriter {
 public:
  explicit LogWriter(std::string& out) : out_(out) {}
  template <typename... Args>
  void Line(const char* format, Args... args) {
    char line[128];
    const int n = std::snprintf(line, sizeof line, format, args...);
    out_.append(line, static_cast<size_t>(n));
    out_ += "\r\n";
  }

 private:
  std::string& out_;
};

// One time line per tick, then a block of 18 lines for each of 16 players,
// with now and then a flag carrier, a message or a team chat.
std::string MakePlayerBlockLog(size_t targetBytes) {
  std::string log;
  log.reserve(targetBytes + 65536);
  LogWriter w(log);
  w.Line("GotMultiplayerInfo level: Cinder Flats MultiplayType=CTF");
  w.Line("SetScriptPath(lvl) 128");
  std::mt19937 random(7);
  std::uniform_real_distribution<float> step(-3.0f, 3.0f);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  float x[16] = {}, z[16] = {};
  for (int tick = 0; log.size() < targetBytes; ++tick) {
    w.Line("time: %.1f", tick * 0.5);
    if (tick % 200 == 0) w.Line("Setting up: From Team member P%d", tick % 16);
    if (tick % 200 == 0) w.Line("hold the bridge");
    if (tick % 450 == 0) w.Line("XANPlayDLG(sbrhas)");
    for (int p = 0; p < 16; ++p) {
      x[p] += step(random);
      z[p] += step(random);
      w.Line("pNr: %d", p);
      w.Line("P_X: %.3f", static_cast<double>(x[p] * 37.0f));
      w.Line("P_Y: %.3f", static_cast<double>(100.0f + unit(random) * 20.0f));
      w.Line("P_Z: %.3f", static_cast<double>(z[p] * 37.0f));
      w.Line("ODX: %.6f", static_cast<double>(unit(random)));
      w.Line("ODZ: %.6f", static_cast<double>(unit(random)));
      w.Line("OUX: %.6f", static_cast<double>(unit(random)));
      w.Line("OUZ: %.6f", static_cast<double>(unit(random)));
      w.Line("ORX: %.6f", static_cast<double>(unit(random)));
      w.Line("ORZ: %.6f", static_cast<double>(unit(random)));
      w.Line("Team: %d", p % 2);
      if (p == tick % 16) w.Line("HASFLAG");
      w.Line("Hel: %d", 100 - (tick + p) % 100);
      w.Line("Veh: %d", p % 3 == 0 ? -1 : 76);
      w.Line("Fuel: %.2f", (tick % 100) / 100.0);
      w.Line("Arm: %.2f", 0.5);
      w.Line("Amm: %d", (tick + p) % 50);
      w.Line("bom: %d", p % 4);
      w.Line("Gas: %d", p % 3);
    }
  }
  return log;
}

const std::string& BenchLog() {
  static const std::string log = [] {
    const char* mb = std::getenv("VHR_BENCH_LOG_MB");
    const size_t size = (mb != nullptr ? std::strtoul(mb, nullptr, 10) : 150) << 20;
    return MakePlayerBlockLog(size);
  }();
  return log;
}

size_t CountNewlines(const std::string& bytes) {
  size_t count = 0;
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))))) {
    ++count;
    ++p;
  }
  return count;
}

void BM_MemchrNewlineScan(benchmark::State& state) {
  const std::string& log = BenchLog();
  for (auto _ : state) benchmark::DoNotOptimize(CountNewlines(log));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * log.size()));
}
BENCHMARK(BM_MemchrNewlineScan)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_LoadFromBytes(benchmark::State& state) {
  const std::string& log = BenchLog();
  ReplayStore store;
  MapTableType maps = DefaultMapTable();
  NullSink sink;
  for (auto _ : state) {
    store.EventList.Clear();
    benchmark::DoNotOptimize(LoadGameLogFromBytes(log, store, maps, sink));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * log.size()));
  state.counters["samples"] = static_cast<double>(store.EventList.Count());
}
BENCHMARK(BM_LoadFromBytes)->Unit(benchmark::kMillisecond)->MinTime(2);

size_t ResidentBytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// The file is streamed: what the load keeps is the samples, so resident
// memory grows by about the bytes of the samples, not of the file.
void BM_LoadFromFile(benchmark::State& state) {
  const std::string& log = BenchLog();
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vhr_load_bench_" + std::to_string(getpid()));
  std::ofstream(path, std::ios::binary) << log;
  ReplayStore store;
  MapTableType maps = DefaultMapTable();
  NullSink sink;
  double growthPerSample = 0;
  for (auto _ : state) {
    store.EventList.Clear();
    const size_t before = ResidentBytes();
    benchmark::DoNotOptimize(LoadGameLog(path.string(), store, maps, sink));
    growthPerSample = static_cast<double>(ResidentBytes() - before) /
                      static_cast<double>(store.EventList.Count());
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * log.size()));
  state.counters["samples"] = static_cast<double>(store.EventList.Count());
  state.counters["rss_growth_per_sample"] = growthPerSample;
  state.counters["sample_bytes"] = sizeof(gameeventtype);
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// Prints the load's time over the newline scan's after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) times_[run.run_name.function_name] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double scan = times_["BM_MemchrNewlineScan"];
    const double mb = static_cast<double>(BenchLog().size()) / 1e6;
    for (const char* load : {"BM_LoadFromBytes", "BM_LoadFromFile"}) {
      if (scan > 0 && times_[load] > 0) {
        std::printf("%s: %.0f MB/s, newline scan %.0f MB/s, ratio %.2f\n", load,
                    mb / times_[load] * 1e3, mb / scan * 1e3, times_[load] / scan);
      }
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace vhr

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  vhr::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
