// The commands that print what a log holds only check its maps, on a thread
// beside the load; what they report and keep must be what a load that reads
// each map when the log chooses it leaves.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run_helpers.h"
#include "cli/log_loading.h"

namespace vhr::cli::test_support {
namespace {

struct LoadOutcome {
  int status = -1;
  std::string err;
  LoadedLog loaded;
};

class CheckedMapsTest : public ::testing::Test {
 protected:
  CheckedMapsTest() {
    std::filesystem::create_directories(maps_);
    QImage good(6, 4, QImage::Format_RGB32);
    good.fill(qRgb(1, 2, 3));
    EXPECT_TRUE(
        good.save(QString::fromStdString(maps_ + "/map129 - split ridge-small.bmp"), "BMP"));
    std::ofstream(maps_ + "/map133 - stonekeep.bmp", std::ios::binary)
        << "BM" << std::string(60, '\x7f');
    // map128 is missing.
  }

  LoadOutcome Load(const std::vector<int>& levels, MapBitmaps maps) const {
    std::ofstream log(log_, std::ios::binary | std::ios::trunc);
    for (const int level : levels)
      log << "SetScriptPath Level" << level << "\\Scripts\\\r\nP1Z: 1\r\n";
    log.close();
    LoadOutcome outcome;
    std::ostringstream out;
    std::ostringstream err;
    const CommandEnv env{out, err, {}};
    outcome.status = LoadLogIntoStore({log_, maps_}, env, nullptr, outcome.loaded, maps);
    outcome.err = err.str();
    return outcome;
  }

  ScratchDir dir_;
  const std::string maps_ = dir_ / "maps";
  const std::string log_ = dir_ / "levels.log";
};

TEST_F(CheckedMapsTest, ReportAndKeepWhatReadingEachMapInTurnWould) {
  // 128: missing, 129: loads, 133: not a readable bitmap, 7: a level without a map.
  const std::vector<std::vector<int>> choices = {
      {128},           {129},           {133},      {128, 129},         {129, 128},
      {128, 129, 128}, {133, 128, 133}, {129, 129}, {133, 129, 128, 7}, {7},
  };
  for (const std::vector<int>& levels : choices) {
    std::string trace;
    for (const int level : levels) trace += std::to_string(level) + " ";
    SCOPED_TRACE(trace);
    const LoadOutcome read = Load(levels, MapBitmaps::kLoaded);
    const LoadOutcome checked = Load(levels, MapBitmaps::kChecked);
    EXPECT_EQ(checked.status, read.status);
    EXPECT_EQ(checked.err, read.err);
    EXPECT_EQ(checked.loaded.store.MapIndex, read.loaded.store.MapIndex);
    ASSERT_EQ(checked.loaded.result.mapFailures.size(), read.loaded.result.mapFailures.size());
    for (size_t i = 0; i < read.loaded.result.mapFailures.size(); ++i) {
      EXPECT_EQ(checked.loaded.result.mapFailures[i].fileName,
                read.loaded.result.mapFailures[i].fileName);
      EXPECT_EQ(checked.loaded.result.mapFailures[i].reason,
                read.loaded.result.mapFailures[i].reason);
    }
    for (size_t i = 0; i < read.loaded.maps.size(); ++i) {
      const auto& readMap = read.loaded.maps[i].bitmap;
      const auto& checkedMap = checked.loaded.maps[i].bitmap;
      ASSERT_EQ(checkedMap == nullptr, readMap == nullptr) << read.loaded.maps[i].fileName;
      if (readMap == nullptr) continue;
      EXPECT_EQ(checkedMap->Width(), readMap->Width());
      EXPECT_EQ(checkedMap->Height(), readMap->Height());
    }
  }
}

// The comparison above would also pass if both ways lost a failure: the
// reports themselves, spelled out.
TEST_F(CheckedMapsTest, TheMapsAreReportedOnceInTheOrderTheLogChoseThem) {
  const LoadOutcome checked = Load({133, 129, 128, 133, 128}, MapBitmaps::kChecked);
  EXPECT_EQ(checked.status, 0);
  ASSERT_EQ(checked.loaded.result.mapFailures.size(), 2u);
  EXPECT_EQ(checked.loaded.result.mapFailures[0].fileName, "map133 - stonekeep.bmp");
  EXPECT_EQ(checked.loaded.result.mapFailures[1].fileName, "map128 - cinder flats.bmp");
  EXPECT_EQ(checked.loaded.store.MapIndex, -1);
  EXPECT_EQ(std::count(checked.err.begin(), checked.err.end(), '\n'), 2) << checked.err;
}

}  // namespace
}  // namespace vhr::cli::test_support
