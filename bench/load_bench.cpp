// Load throughput of a game log in player blocks next to a plain newline
// scan of the same bytes, the ceiling any line-by-line reader can reach.
// VHR_BENCH_LOG_MB sets the log's size in MiB (default 150);
// VHR_BENCH_LOG_FILE measures a log file instead. Peak memory
// per sample is a whole-process figure: bench/load_figures.sh.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "logimport/game_log_loader.h"
#include "logimport/line_heads.h"
#include "logimport/line_index.h"
#include "logimport/line_keys.h"
#include "logimport/line_reader.h"
#include "logimport/load_sink.h"
#include "logimport/plain_decimal.h"
#include "median_reporter.h"
#include "support/stub_load_sink.h"
#include "tools/match_generator.h"

namespace vhr {
namespace {

// A match of 16 players in player blocks (about 20 lines each: position,
// the three axes, team, health, vehicle and fuel, armour, ammunition) with
// the generator's time lines, chat, joins, briefings and engine noise.
const std::string& BenchLog() {
  static const std::string log = [] {
    if (const char* file = std::getenv("VHR_BENCH_LOG_FILE")) {
      std::ifstream in(file, std::ios::binary);
      if (!in) throw std::runtime_error(std::string("cannot read ") + file);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      return std::move(bytes).str();
    }
    const char* mb = std::getenv("VHR_BENCH_LOG_MB");
    tools::MatchOptions options;
    options.seed = 7;
    options.players = 16;
    options.format = tools::LogFormat::kBlocks;
    options.sizeBytes = (mb != nullptr ? std::strtoull(mb, nullptr, 10) : 150) << 20;
    std::ostringstream out;
    tools::GenerateMatch(options, out);
    return std::move(out).str();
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

// The values of the log's lines of a head and a number ("P_X:-3888.42",
// "Hel:100.0", "Team:1"): the reader most lines go through.
void BM_ReadValues(benchmark::State& state) {
  std::vector<std::pair<std::string_view, size_t>> values;
  LineReader reader(BenchLog());
  for (std::string_view line; reader.NextLine(line) && values.size() < (size_t{1} << 20);) {
    if (line.size() > 4 && line[3] == ':') values.emplace_back(line, 4);
    if (line.size() > 5 && line[4] == ':') values.emplace_back(line, 5);
  }
  for (auto _ : state) {
    for (const auto& [line, column] : values) {
      float value = 0;
      benchmark::DoNotOptimize(ScanPlainDecimalTail(line, column, value));
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_ReadValues)->Unit(benchmark::kMillisecond)->MinTime(1);

// The line splitter alone: what the load costs beyond it is the parser's.
void BM_SplitLines(benchmark::State& state) {
  const std::string& log = BenchLog();
  for (auto _ : state) {
    LineReader reader(log);
    size_t lines = 0;
    for (std::string_view line; reader.NextLine(line);) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * log.size()));
}
BENCHMARK(BM_SplitLines)->Unit(benchmark::kMillisecond)->MinTime(2);

// What the read-ahead thread adds to each block it reads: finding its lines,
// which the parser's thread then only takes.
void BM_IndexLines(benchmark::State& state) {
  const std::string_view log = BenchLog();
  std::vector<LineSpan> spans(LineIndexer::Capacity(LineReader::kBlockSize));
  for (auto _ : state) {
    LineIndexer indexer;
    size_t lines = 0;
    for (size_t at = 0; at < log.size(); at += LineReader::kBlockSize) {
      lines += indexer.Index(log.substr(at, LineReader::kBlockSize), spans.data());
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * log.size()));
}
BENCHMARK(BM_IndexLines)->Unit(benchmark::kMillisecond)->MinTime(2);

// What each line's text alone decides: the split, the head and its number,
// and the keys of the other lines. Another thread could take this part of a
// load over; the rest (the load less this) is the parser's state, which
// must follow the lines in order. A thread that hands the lines over also
// adds the cost of handing each one to the parser.
void BM_SplitAndReadEachLine(benchmark::State& state) {
  const std::string& log = BenchLog();
  for (auto _ : state) {
    LineReader reader(log);
    uint64_t found = 0;
    for (std::string_view line; reader.NextLine(line);) {
      const HeadAndNumber head = ReadHeadAndNumber(line);
      found += head.head != nullptr ? std::bit_cast<uint32_t>(head.value) : FindKeys(line);
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * log.size()));
}
BENCHMARK(BM_SplitAndReadEachLine)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_LoadFromBytes(benchmark::State& state) {
  const std::string& log = BenchLog();
  ReplayStore store;
  MapTableType maps = DefaultMapTable();
  test::StubLoadSink sink;
  sink.paced = true;  // as the command-line tool's
  for (auto _ : state) {
    store.EventList.Clear();
    benchmark::DoNotOptimize(LoadGameLogFromBytes(log, store, maps, sink));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * log.size()));
  state.counters["samples"] = static_cast<double>(store.EventList.Count());
}
BENCHMARK(BM_LoadFromBytes)->Unit(benchmark::kMillisecond)->MinTime(2);

double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The newline scan and the load in turns, each on this thread's CPU clock,
// so that other work on a shared machine, which comes and goes, weighs on
// both alike: the steadiest ratio of the three.
void BM_LoadOverNewlineScan(benchmark::State& state) {
  const std::string& log = BenchLog();
  ReplayStore store;
  MapTableType maps = DefaultMapTable();
  test::StubLoadSink sink;
  sink.paced = true;  // as the command-line tool's
  double scan = 0;
  double load = 0;
  for (auto _ : state) {
    const double start = ThreadCpuMilliseconds();
    benchmark::DoNotOptimize(CountNewlines(log));
    const double scanned = ThreadCpuMilliseconds();
    store.EventList.Clear();
    benchmark::DoNotOptimize(LoadGameLogFromBytes(log, store, maps, sink));
    const double loaded = ThreadCpuMilliseconds();
    scan += scanned - start;
    load += loaded - scanned;
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["scan_ms"] = scan / runs;
  state.counters["load_ms"] = load / runs;
  state.counters["load_over_scan"] = load / scan;
}
BENCHMARK(BM_LoadOverNewlineScan)->Unit(benchmark::kMillisecond)->MinTime(4);

// The same load through the file reader, in its blocks.
void BM_LoadFromFile(benchmark::State& state) {
  const std::string& log = BenchLog();
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vhr_load_bench_" + std::to_string(getpid()));
  std::ofstream(path, std::ios::binary) << log;
  ReplayStore store;
  MapTableType maps = DefaultMapTable();
  test::StubLoadSink sink;
  sink.paced = true;  // as the command-line tool's
  for (auto _ : state) {
    store.EventList.Clear();
    benchmark::DoNotOptimize(LoadGameLog(path.string(), store, maps, sink));
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * log.size()));
  state.counters["samples"] = static_cast<double>(store.EventList.Count());
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond)->MinTime(2);

// Prints each load's time over the newline scan's after the usual table:
// the medians when the runs are repeated, in wall and in CPU time (on a
// shared machine the CPU time is the steadier of the two).
class RatioReporter : public bench::MedianReporter {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    const bench::Times scan = TimesOf("BM_MemchrNewlineScan/");
    const double mb = static_cast<double>(BenchLog().size()) / 1e6;
    for (const char* name : {"BM_LoadFromBytes", "BM_LoadFromFile"}) {
      const bench::Times load = TimesOf(std::string(name) + "/");
      if (scan.wall <= 0 || load.wall <= 0) continue;
      std::printf(
          "%s: %.0f MB/s, newline scan %.0f MB/s, ratio %.2f wall; "
          "%.0f MB/s, %.0f MB/s, ratio %.2f cpu\n",
          name, mb / load.wall * 1e3, mb / scan.wall * 1e3, load.wall / scan.wall,
          mb / load.cpu * 1e3, mb / scan.cpu * 1e3, load.cpu / scan.cpu);
    }
  }
};

}  // namespace
}  // namespace vhr

int main(int argc, char** argv) {
  return vhr::bench::RunWith<vhr::RatioReporter>(argc, argv);
}
