// Logs no game writes, through the tool: each one completes with the event
// lines and samples the log rules store, a one-line complaint naming the
// file when the user must learn something, and the status that goes with it.
#include "support/hostile_logs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run_helpers.h"
#include "cli/text_output.h"
#include "support/fifo_writer.h"

namespace vhr::cli::test_support {
namespace {

namespace fs = std::filesystem;
using test::HostileCase;
using test::HostileCases;

// Splits with getline on '\n', so a final line without a newline still counts and a trailing
// newline adds no empty line: "a\nb\n" gives {"a", "b"}.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Splits on commas with no quoting: "1,,2" gives {"1", "", "2"}, and a trailing comma adds no
// empty field.
std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  return fields;
}

// `samples` output read back: the header's columns and one row per sample.
struct Csv {
  std::vector<std::string> columns;
  std::vector<std::vector<double>> rows;

  // Finds the column by a linear search of the header and reads that cell; rows.at throws for a
  // row past the end, while an unknown column records a failure and lets the test go on with 0.
  double Value(size_t row, const char* column) const {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i] == column) return rows.at(row).at(i);
    }
    ADD_FAILURE() << "no column " << column;
    return 0;
  }
};

// The first line is the header and each later line becomes a row of doubles; empty text gives no
// columns and no rows. A row with the wrong field count is reported but still kept.
Csv ReadCsv(const std::string& text) {
  Csv csv;
  std::vector<std::string> lines = SplitLines(text);
  if (lines.empty()) return csv;
  csv.columns = SplitFields(lines.front());
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<double> row;
    for (const std::string& field : SplitFields(lines[i])) {
      // An empty or unparsable field silently becomes 0, because the end pointer is not checked.
      row.push_back(std::strtod(field.c_str(), nullptr));  // reads nan, inf and -inf too
    }
    EXPECT_EQ(row.size(), csv.columns.size()) << lines[i];
    csv.rows.push_back(row);
  }
  return csv;
}

// The parameter is an index into HostileCases(). Each test places that case's log, and any map
// fault, in its own scratch directory, runs one command and checks stdout, stderr and status
// against the case.
class CliHostileLogTest : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override {
    // The maps directory is created first so that the case can be placed into it.
    fs::create_directories(MapDir());
    log_ = test::PlaceHostileCase(Case(), dir_.Path(), MapDir());
    // A permission case only tests something when the file truly cannot be read; root can still
    // read it, so the case is skipped rather than failed.
    if (Case().place == test::LogPlace::kUnreadableFile && test::StillReadable(log_)) {
      GTEST_SKIP() << "this user (root) reads the file whatever its permissions";
    }
    // The tool reads a FIFO as a log, and must never wait for one as a map.
    if (Case().place == test::LogPlace::kFifo) {
      // A log FIFO gets a writer holding the case's bytes, so the tool's read of it has data to
      // complete.
      fifo_ = std::make_unique<test::FifoWriter>(log_, test::LogBytes(Case()));
    }
    // A map FIFO gets a writer with nothing to send; TearDown then requires that it found no
    // reader, which shows the tool never opened it as a map.
    if (Case().map == test::MapFault::kFifo) {
      fifo_ = std::make_unique<test::FifoWriter>((MapDir() / test::HostileMapFileName()).string(),
                                                 "", test::kRescueDelay);
    }
  }

  // FoundAReader must be true exactly when the FIFO is the log: the log FIFO must be read and the
  // map FIFO never opened.
  void TearDown() override {
    if (fifo_ != nullptr) {
      EXPECT_EQ(fifo_->FoundAReader(), Case().place == test::LogPlace::kFifo)
          << "the FIFO was read or waited for when it should not have been, or the reverse";
    }
  }

  const HostileCase& Case() const { return HostileCases()[GetParam()]; }
  fs::path MapDir() const { return dir_.Path() / "maps"; }

  // Every command gets the same argument shape: the command, the placed log path, and --maps with
  // the scratch maps directory.
  CliRun Run(const std::string& command) const {
    return RunCliWith({command, log_, "--maps", MapDir().string()});
  }

  // Nothing when all went well; otherwise one line naming the file.
  void ExpectComplaint(const CliRun& run) const {
    const HostileCase& c = Case();
    if (c.complaint == test::Complaint::kNone) {
      EXPECT_EQ(run.err, "");
      return;
    }
    // A complaint must be exactly one line. It is non-empty, its first '\n' is its last character,
    // and it starts with the "vhreplay-cli: " prefix.
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.err.rfind("vhreplay-cli: ", 0), 0u) << run.err;
    // A complaint about the log must name the log's path; any other complaint names the hostile
    // map file inside the maps directory.
    const std::string file = c.complaint == test::Complaint::kLog
                                 ? log_
                                 : (MapDir() / test::HostileMapFileName()).string();
    EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
    // Each reason word of the case must appear somewhere in the line, in any order.
    for (const std::string& word : c.reasonWords) {
      EXPECT_NE(run.err.find(word), std::string::npos) << run.err;
    }
  }

  ScratchDir dir_;
  std::string log_;
  // Set only for FIFO cases and null otherwise, so TearDown checks nothing for plain files.
  std::unique_ptr<test::FifoWriter> fifo_;
};

TEST_P(CliHostileLogTest, EventsAreTheEventLogTheRulesWrite) {
  const HostileCase& c = Case();
  const CliRun run = Run("events");
  // The status is 0 when the case opened the log and 1 otherwise. The expected event text goes
  // through LogTextToUtf8 before the line-by-line comparison.
  EXPECT_EQ(run.status, c.opened ? 0 : 1);
  std::vector<std::string> expected;
  for (const std::string& line : c.eventLog) expected.push_back(LogTextToUtf8(line));
  EXPECT_EQ(SplitLines(run.out), expected);
  ExpectComplaint(run);
}

TEST_P(CliHostileLogTest, SamplesAreTheOnesTheRulesStore) {
  const HostileCase& c = Case();
  const CliRun run = Run("samples");
  // The complaint is checked before the early return, so its line is tested whether or not the log
  // opened.
  ExpectComplaint(run);
  if (!c.opened) {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    return;
  }
  EXPECT_EQ(run.status, 0);
  const Csv csv = ReadCsv(run.out);
  // ASSERT rather than EXPECT, so the loop below never reads a row past the end.
  ASSERT_EQ(csv.rows.size(), c.samples);
  for (const test::ExpectedValue& v : c.values) {
    const double actual = csv.Value(v.sample, test::FieldName(v.field));
    EXPECT_TRUE(test::SameValue(v.field, actual, v.value))
        << "sample " << v.sample << " " << test::FieldName(v.field) << ": " << actual
        << " instead of " << v.value;
  }
}

TEST_P(CliHostileLogTest, SummaryGivesTheTotalAndTheNames) {
  const HostileCase& c = Case();
  const CliRun run = Run("summary");
  ExpectComplaint(run);
  if (!c.opened) {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    return;
  }
  EXPECT_EQ(run.status, 0);
  // The trailing ",\n" makes the count match whole: an expected 12 does not match "\"samples\":
  // 120,\n".
  EXPECT_NE(run.out.find("\"samples\": " + std::to_string(c.samples) + ",\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\"total\": \"" + c.total + "\""), std::string::npos) << run.out;
  // Each expected name, converted to UTF-8, must appear in quotes; the slot is printed only to
  // tell failures apart.
  for (const auto& [slot, name] : c.names) {
    EXPECT_NE(run.out.find('"' + LogTextToUtf8(name) + '"'), std::string::npos)
        << "slot " << slot << "\n"
        << run.out;
  }
}

// One instantiation per table entry, named by the case's name field, so gtest needs those names to
// be unique valid test names.
INSTANTIATE_TEST_SUITE_P(Logs, CliHostileLogTest,
                         ::testing::Range(size_t{0}, HostileCases().size()),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                           return HostileCases()[param.param].name;
                         });

// The names in the summary are UTF-8 whatever the log held: a Latin-1 byte
// becomes its character, UTF-8 stays as it is, and { | } ~ are plain text.
TEST(CliHostileNames, HighBytesReadAsLatin1OrUtf8) {
  ScratchDir dir;
  for (const HostileCase& c : HostileCases()) {
    // The case is looked up by name, so reordering the table does not matter; if it is missing,
    // the loop ends at the FAIL below.
    if (c.name != "HighBytesAndBracesInNamesAndMessages") continue;
    const std::string log = test::PlaceHostileCase(c, dir.Path(), dir.Path());
    const CliRun run = RunCliWith({"summary", log, "--maps", dir.Path().string()});
    // The four names must appear in this order as one comma-separated run, with the braces and
    // tildes kept as text.
    EXPECT_NE(run.out.find("\"P0\", \" J\xC3\xB6rg{|}~\", \"Ren\xC3\xA9~}\", \"P3\""),
              std::string::npos)
        << run.out;
    return;
  }
  FAIL() << "the case of high bytes is gone from the table";
}

}  // namespace
}  // namespace vhr::cli::test_support
