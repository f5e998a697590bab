// A program whose user reads numbers with a decimal comma must read logs and
// boxes exactly as one in the "C" locale does: the log's text never changes.
#include <gtest/gtest.h>
#include <locale.h>

#include <string>
#include <vector>

#include "logimport/load_test_helpers.h"
#include "platform/convert.h"

namespace vhr::test {
namespace {

// Switches the whole process to a locale with a decimal comma, as a GUI
// toolkit does at start-up, and back at the end.
class CommaLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
      if (setlocale(LC_ALL, name) != nullptr) return;
    }
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  void TearDown() override { setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_;
};

TEST_F(CommaLocaleTest, LogNumbersAndEventTimesKeepTheirPoint) {
  ASSERT_STREQ(localeconv()->decimal_point, ",");
  // "1.5e1" goes through the C library's own reader, "12.5" through the quick one.
  const LoadRun run = LoadText(
      "time:1.5e1\r\nP1X:0.5e1\r\nP1Y:2\r\nP1Z:3\r\n"
      "Setting up message: Ann has joined the game\r\n"
      "time:12.5\r\nP1X:1,5\r\nP1Y:2\r\nP1Z:3\r\n");
  ASSERT_EQ(run.store.EventList.Count(), 2u);
  EXPECT_FLOAT_EQ(run.store.EventList.First().time, 15.0f);
  EXPECT_FLOAT_EQ(run.store.EventList.First().x, 5.0f);
  EXPECT_FLOAT_EQ(run.store.EventList.Last().x, 1.0f);  // "%f" stops at the comma
  EXPECT_EQ(run.EventLines(),
            (std::vector<std::string>{"#   1 (15.0secs)  Ann has joined the game"}));
  EXPECT_EQ(run.result.totalText, "-2.5");  // times need not grow
}

TEST_F(CommaLocaleTest, BoxesTakeAPointAndRefuseAComma) {
  EXPECT_EQ(StrToFloat("-190.0"), -190.0L);
  EXPECT_THROW(StrToFloat("1,5"), EConvertError);
  EXPECT_EQ(FloatToStr(0.5L), "0.5");
}

}  // namespace
}  // namespace vhr::test
