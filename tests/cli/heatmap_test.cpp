// vhreplay-cli heatmap on logs whose densest cell is known: at the start-up
// view (origin 800, 600, zoom 0.03) world (x, z) lands at pixel
// (800 + 0.03 x, 600 - 0.03 z), and with 4-pixel cells pixel (px, py) is in
// cell (px / 4, py / 4).
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_run_helpers.h"
#include "cli/drawing/heat_picture.h"

namespace vhr::cli::test_support {
namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kMapPixel = 0xFF00C000;

// n samples of one player at one place; numbered position lines store a
// sample at every Z line, so the team line before them holds for all.
std::string Samples(int n, int pid, bool blue, const std::string& x, const std::string& z) {
  std::string text = std::string("Team:") + (blue ? "1" : "0") + "\n";
  const std::string p = "P" + std::to_string(pid);
  for (int i = 0; i < n; ++i) {
    text += "time:" + std::to_string(i) + "\n" + p + "X:" + x + "\n" + p + "Y:0\n" + p + "Z:" + z +
            "\n";
  }
  return text;
}

// Player 1, red, 30 samples at the origin: pixel (800, 600). Player 2, blue,
// 20 at (10050, 5050): pixel (1101, 448). Player 1 again, now blue, 10 at
// (-9950, 5050): pixel (501, 448). Player 3, red, 30 with x NaN: never
// counted, though a NaN would truncate to pixel column 0.
const std::string kMatch = Samples(30, 1, false, "0", "0") + Samples(20, 2, true, "10050", "5050") +
                           Samples(10, 1, true, "-9950", "5050") +
                           Samples(30, 3, false, "nan", "0");

int Lightness(QRgb pixel) {
  return qGray(pixel);
}

class HeatmapTest : public ::testing::Test {
 protected:
  HeatmapTest() { log_ = WriteFile("match.log", kMatch); }

  std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  QImage Heatmap(std::vector<std::string> options) {
    const std::string png = dir_ / "heat.png";
    std::filesystem::remove(png);
    options.insert(options.begin(), {"heatmap", log_, "-o", png, "--maps", dir_.Path().string()});
    const CliRun run = RunCliWith(options);
    EXPECT_EQ(run.status, 0) << run.err;
    return QImage(QString::fromStdString(png));
  }

  // The brightest pixel outside the legend, whose bar shows the ramp's top.
  static QPoint Brightest(const QImage& image) {
    const QRect legend = LegendRect(image.size());
    QPoint best(-1, -1);
    int bestLightness = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (legend.contains(x, y)) continue;
        const int lightness = Lightness(image.pixel(x, y));
        if (lightness > bestLightness) {
          bestLightness = lightness;
          best = QPoint(x, y);
        }
      }
    }
    return best;
  }

  static QPoint CellOf(QPoint p, int cell = 4) { return {p.x() / cell, p.y() / cell}; }

  ScratchDir dir_;
  std::string log_;
};

TEST_F(HeatmapTest, TheDensestCellIsTheBrightest) {
  const QImage image = Heatmap({});
  ASSERT_EQ(image.size(), QSize(1600, 1200));
  EXPECT_EQ(CellOf(Brightest(image)), QPoint(200, 150));
  // Less dense, less bright: 20 samples, then 10.
  EXPECT_GT(Lightness(image.pixel(800, 600)), Lightness(image.pixel(1101, 448)));
  EXPECT_GT(Lightness(image.pixel(1101, 448)), Lightness(image.pixel(501, 448)));
  // Smoothing reaches two cells out and no farther.
  EXPECT_NE(image.pixel(808, 600), kBlack);
  EXPECT_EQ(image.pixel(812, 600), kBlack);
  // NaN x is not counted at column 0, nor anywhere else.
  EXPECT_EQ(image.pixel(0, 600), kBlack);
  EXPECT_EQ(image.pixel(1500, 100), kBlack);
}

TEST_F(HeatmapTest, CellsOfTheGivenSize) {
  const QImage image = Heatmap({"--cell", "10"});
  EXPECT_EQ(CellOf(Brightest(image), 10), QPoint(80, 60));
  // One colour over the whole densest cell.
  EXPECT_EQ(image.pixel(800, 600), image.pixel(809, 609));
  EXPECT_NE(image.pixel(800, 600), image.pixel(810, 600));
}

// A team is each sample's own flag: player 1's blue samples count for blue,
// its red ones for red.
TEST_F(HeatmapTest, TeamAndPlayerFilters) {
  const QImage blue = Heatmap({"--team", "blue"});
  EXPECT_EQ(CellOf(Brightest(blue)), QPoint(275, 112));
  EXPECT_NE(blue.pixel(501, 448), kBlack);
  EXPECT_EQ(blue.pixel(800, 600), kBlack);

  const QImage red = Heatmap({"--team", "red"});
  EXPECT_EQ(CellOf(Brightest(red)), QPoint(200, 150));
  EXPECT_EQ(red.pixel(1101, 448), kBlack);
  EXPECT_EQ(red.pixel(501, 448), kBlack);

  const QImage player1 = Heatmap({"--player", "1"});
  EXPECT_EQ(CellOf(Brightest(player1)), QPoint(200, 150));
  EXPECT_NE(player1.pixel(501, 448), kBlack);
  EXPECT_EQ(player1.pixel(1101, 448), kBlack);
}

// The view options act as they do for render: a click at (700, 500) moves
// everything by (100, 100); a 1000 x 700 view gives a picture of that size.
TEST_F(HeatmapTest, ViewOptionsMoveTheCountsWithThePicture) {
  EXPECT_EQ(CellOf(Brightest(Heatmap({"--pan", "700,500"}))), QPoint(225, 175));
  const QImage small = Heatmap({"--view", "1000x700"});
  EXPECT_EQ(small.size(), QSize(1000, 700));
  EXPECT_EQ(CellOf(Brightest(small)), QPoint(200, 150));
}

// Level 128's calibration at the start-up zoom puts a 100 x 100 map at
// (338, 138) to (398, 198): samples over it blend with it, and the rest of
// it is left exactly as drawn.
TEST_F(HeatmapTest, EmptyCellsShowTheMapUnchanged) {
  QImage map(100, 100, QImage::Format_RGB32);
  map.fill(kMapPixel);
  ASSERT_TRUE(map.save(QString::fromStdString(dir_ / "map128 - cinder flats.bmp"), "BMP"));
  // World (-14000, 14000) is pixel (380, 180).
  log_ = WriteFile("level.log",
                   "SetScriptPath      128\n" + kMatch + Samples(5, 4, false, "-14000", "14000"));
  const QImage image = Heatmap({});
  EXPECT_EQ(image.pixel(345, 145), kMapPixel);
  EXPECT_NE(image.pixel(381, 181), kMapPixel);
  EXPECT_EQ(image.pixel(330, 145), kBlack);
  EXPECT_EQ(Heatmap({"--no-map"}).pixel(345, 145), kBlack);
}

TEST_F(HeatmapTest, NoSampleCountedLeavesThePictureAsItWas) {
  const QImage image = Heatmap({"--player", "9"});
  for (const QPoint p : {QPoint(800, 600), QPoint(1101, 448), QPoint(501, 448)}) {
    EXPECT_EQ(image.pixel(p), kBlack);
  }
}

TEST_F(HeatmapTest, UsageErrors) {
  for (const std::vector<std::string>& options :
       std::vector<std::vector<std::string>>{{"--player", "1", "--team", "red"},
                                             {"--team", "green"},
                                             {"--cell", "0"},
                                             {"--player", "x"}}) {
    std::vector<std::string> args = {"heatmap", log_, "-o", dir_ / "heat.png"};
    args.insert(args.end(), options.begin(), options.end());
    const CliRun run = RunCliWith(args);
    EXPECT_EQ(run.status, 2) << options.front();
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
  EXPECT_EQ(RunCliWith({"heatmap", log_}).status, 2);  // no -o
}

// The picture is written as render writes its PNG, failures told the same
// way: one line, exit status 1.
TEST_F(HeatmapTest, AnOutputThatCannotBeWrittenIsARunFailure) {
  const std::string missing = dir_ / "no-such-dir/heat.png";
  for (const std::string& out : {missing, std::string("/dev/full")}) {
    const CliRun run = RunCliWith({"heatmap", log_, "-o", out, "--maps", dir_.Path().string()});
    EXPECT_EQ(run.status, 1) << out;
    const std::string reason =
        out == missing ? "No such file or directory" : "No space left on device";
    EXPECT_EQ(run.err, "vhreplay-cli: could not write \"" + out + "\": " + reason + "\n");
  }
}

}  // namespace
}  // namespace vhr::cli::test_support
