// vhreplay-cli render, run in-process on small logs and checked at pixels
// whose colour follows from the screen mapping.
#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "cli/cli_run_helpers.h"

namespace vhr::cli {
namespace {

namespace fs = std::filesystem;

constexpr QRgb kBlackPixel = 0xFF000000;
constexpr QRgb kRedPixel = 0xFFFF0000;        // team colour without BlueTeam
constexpr QRgb kDirAxisPixel = 0xFF800080;    // 0x800080
constexpr QRgb kRightAxisPixel = 0xFF800000;  // 0x000080
constexpr QRgb kMapPixel = 0xFF00C000;

// Player 1 at world (1000, 1000) and player 0 at (-1000, 0) at time 1, then
// player 0 at the world origin at time 2; all 500 units below the ground, so
// the markers are circles of radius 10. At the start-up view (origin 800,
// 600, zoom 0.03) they land at (830, 570), (770, 600) and (800, 600).
std::string Sample(const char* time, int pid, const char* x, const char* z) {
  const std::string p = "P" + std::to_string(pid);
  return std::string("time:") + time + "\n" + p + "X:" + x + "\n" + p + "Y:-500\n" + p + "Z:" + z +
         "\n";
}
const std::string kLog =
    Sample("1", 1, "1000", "1000") + Sample("1", 0, "-1000", "0") + Sample("2", 0, "0", "0");

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(::testing::TempDir()) / (std::string("vhr_render_") + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    log_ = WriteFile("match.log", kLog);
  }
  ~RenderTest() override { fs::remove_all(dir_); }

  std::string WriteFile(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  int Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"vhreplay-cli", "render"});
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    out_.str("");
    err_.str("");
    return RunCli(static_cast<int>(argv.size()), argv.data(), out_, err_);
  }

  // Renders the log with the extra options and returns the written image,
  // which is of the image control's size.
  QImage Render(std::vector<std::string> options, QSize size = QSize(1600, 1200)) {
    const std::string png = PathOf("out.png");
    fs::remove(png);
    options.insert(options.begin(), {log_, "-o", png, "--maps", dir_.string()});
    EXPECT_EQ(Run(options), 0) << err_.str();
    QImage image(QString::fromStdString(png));
    EXPECT_EQ(image.size(), size);
    return image;
  }

  static bool AnyPixelIn(const QImage& image, QRect area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (image.pixel(x, y) == colour) return true;
      }
    }
    return false;
  }

  fs::path dir_;
  std::string log_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(RenderTest, DrawsTracksMarkersAxesAndTheHeightTickOnBlack) {
  const QImage image = Render({});
  EXPECT_EQ(image.pixel(775, 600), kRedPixel);        // player 0's track
  EXPECT_EQ(image.pixel(805, 600), kDirAxisPixel);    // its dir axis
  EXPECT_EQ(image.pixel(800, 585), kRightAxisPixel);  // its right axis, upward
  EXPECT_EQ(image.pixel(10, 1159), kRedPixel);        // height tick for y = -500
  EXPECT_EQ(image.pixel(1500, 100), kBlackPixel);
  EXPECT_EQ(image.pixel(835, 570), kBlackPixel);  // player 1 has no marker at time 2
  EXPECT_TRUE(AnyPixelIn(image, QRect(811, 600, 80, 13), kRedPixel));  // its label
  EXPECT_TRUE(err_.str().empty()) << err_.str();
}

// The labels' font size follows the surface's resolution, which a surface
// takes from the screen of the GUI application when it is made: made
// before it (as by the first render of a process), the text came out larger.
TEST_F(RenderTest, SurfacesHaveTheScreensResolution) {
  const QImage image = Render({});
  const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  EXPECT_EQ(image.dotsPerMeterX(), qRound(dpi * 100 / 2.54));
}

TEST_F(RenderTest, ViewOptionsChangeWhatIsDrawn) {
  EXPECT_FALSE(AnyPixelIn(Render({"--no-names"}), QRect(811, 600, 80, 13), kRedPixel));
  // Points: the track is one pixel per sample, no line between them.
  const QImage points = Render({"--points"});
  EXPECT_EQ(points.pixel(770, 600), kRedPixel);
  EXPECT_EQ(points.pixel(775, 600), kBlackPixel);
  // One more zoom step: player 0's first sample moves from x 770 to 767.
  const QImage zoomed = Render({"--zoom-in", "1"});
  EXPECT_EQ(zoomed.pixel(768, 600), kRedPixel);
  // A click at (700, 500) brings that point to the centre: everything moves
  // by (100, 100).
  const QImage panned = Render({"--pan", "700,500"});
  EXPECT_EQ(panned.pixel(905, 700), kDirAxisPixel);
  EXPECT_EQ(panned.pixel(805, 600), kBlackPixel);
  // Two clicks add up.
  EXPECT_EQ(Render({"--pan", "700,500", "--pan", "900,700"}).pixel(805, 600), kDirAxisPixel);
  // Locked on player 0, the redraw after a pan shifts the view back so that
  // the player's last marker is in the middle again.
  EXPECT_EQ(Render({"--pan", "700,500", "--time", "2"}).pixel(905, 700), kDirAxisPixel);
  EXPECT_EQ(Render({"--lock", "0", "--pan", "700,500", "--time", "2"}).pixel(805, 600),
            kDirAxisPixel);
  // Zoom about the centre of a 1000 x 700 control: the origin goes from
  // (800, 600) to (830, 625).
  EXPECT_EQ(Render({"--view", "1000x700", "--zoom-in", "1"}, QSize(1000, 700)).pixel(835, 625),
            kDirAxisPixel);
}

// The PNG is what a window of that size shows: the top left of the picture,
// and beyond the 1600 x 1200 surface the window's grey, never what an earlier
// redraw left on the surface outside the view.
TEST_F(RenderTest, TheViewIsTheSizeOfThePng) {
  const QImage whole = Render({"--pan", "1500,1100"});
  ASSERT_EQ(whole.pixel(105, 100), kDirAxisPixel);  // the marker, moved up left by the click
  const QImage small = Render({"--view", "800x600", "--pan", "1500,1100"}, QSize(800, 600));
  // Clicked at (1500, 1100) of an 800 x 600 control, the view moves the
  // other way: the marker leaves the picture.
  EXPECT_EQ(small.pixel(105, 100), kBlackPixel);
  EXPECT_EQ(Render({"--view", "800x600"}, QSize(800, 600)), Render({}).copy(0, 0, 800, 600));
  const QImage large = Render({"--view", "1700x1250"}, QSize(1700, 1250));
  const QRgb kWindowGrey = QGuiApplication::palette().color(QPalette::Window).rgb();
  EXPECT_NE(kWindowGrey, kBlackPixel);
  EXPECT_EQ(large.pixel(1650, 10), kWindowGrey);
  EXPECT_EQ(large.pixel(10, 1220), kWindowGrey);
  EXPECT_EQ(large.pixel(1599, 1199), kBlackPixel);
  EXPECT_EQ(large.pixel(805, 600), kDirAxisPixel);
}

TEST_F(RenderTest, MapsComeFromTheMapsDirectoryAndFollowTheCalibration) {
  QImage map(100, 100, QImage::Format_RGB32);
  map.fill(kMapPixel);
  ASSERT_TRUE(map.save(QString::fromStdString(PathOf("map128 - cinder flats.bmp")), "BMP"));
  log_ = WriteFile("level.log", "SetScriptPath      128\n" + kLog);
  // Calibration 20, 20, 770, 770 at zoom 0.03: the map covers (338, 138) to
  // (398, 198).
  EXPECT_EQ(Render({}).pixel(360, 160), kMapPixel);
  EXPECT_EQ(Render({"--no-map"}).pixel(360, 160), kBlackPixel);
  const QImage moved = Render({"--calibration", "0,0,20,20"});
  EXPECT_EQ(moved.pixel(360, 160), kBlackPixel);
  EXPECT_EQ(moved.pixel(850, 650), kMapPixel);
}

TEST_F(RenderTest, PrintsTheReadoutsAfterTheLastStep) {
  Render({"--readouts", "--span", "7"});
  EXPECT_EQ(out_.str(),
            "{\"from\": \"1\", \"to\": \"2\", \"players\": \"1\", \"zoom\": \"2.39999994635582\", "
            "\"total\": \"1\", \"display\": \"7\"}\n");
}

TEST_F(RenderTest, WritesOneFramePerSliderPosition) {
  const std::string pattern = PathOf("100%%-%03d.png");
  ASSERT_EQ(Run({log_, "-o", pattern, "--span", "0", "--time", "1", "--until", "2"}), 0)
      << err_.str();
  const QImage first(QString::fromStdString(PathOf("100%-000.png")));
  const QImage second(QString::fromStdString(PathOf("100%-001.png")));
  EXPECT_FALSE(fs::exists(PathOf("100%-002.png")));
  // At time 1 with an empty span only the list's first sample is drawn and
  // marked; at time 2 player 0 is, joined to its sample before the window.
  EXPECT_EQ(first.pixel(835, 570), kDirAxisPixel);
  EXPECT_EQ(first.pixel(805, 600), kBlackPixel);
  EXPECT_EQ(second.pixel(835, 570), kBlackPixel);
  EXPECT_EQ(second.pixel(805, 600), kDirAxisPixel);
  EXPECT_EQ(second.pixel(775, 600), kRedPixel);
}

// Found while the arguments are read: a log that does not exist is never
// reached, and nothing is written.
TEST_F(RenderTest, UsageErrorsAreFoundBeforeTheLogIsRead) {
  const std::string png = PathOf("out.png");
  struct Case {
    std::vector<std::string> options;
    const char* said;
  };
  const Case cases[] = {
      {{}, "--output"},
      {{"-o", png, "--view", "12by3"}, "--view"},
      {{"-o", png, "--view", "0x100"}, "--view"},
      {{"-o", png, "--view", "800x600x3"}, "--view"},
      {{"-o", png, "--pan", "1;2"}, "--pan"},
      {{"-o", png, "--pan", "3,4,5"}, "--pan"},
      {{"-o", png, "--calibration", "1,2,3"}, "--calibration"},
      {{"-o", png, "--calibration", "nan,-190,80,80"}, "'nan' is not a valid floating point value"},
      {{"-o", png, "--lock", "abc"}, "'abc' is not a valid integer value"},
      {{"-o", png, "--zoom-in", "-1"}, "--zoom-in"},
      {{"-o", png, "--step", "2"}, "--step"},
      {{"-o", png, "--until", "2", "--step", "0"}, "--step"},
      {{"-o", png, "--until", "2"}, "one integer conversion"},
      {{"-o", PathOf("%s.png"), "--until", "2"}, "one integer conversion"},
      {{"-o", PathOf("%d-%d.png"), "--until", "2"}, "one integer conversion"},
      {{"-o", PathOf("w%5000d.png"), "--until", "2"}, "path limit of 4096 bytes"},
      {{"-o", PathOf("w%2000000000d.png"), "--until", "2"}, "path limit of 4096 bytes"},
      {{"-o", PathOf("w%99999999999999999999d.png"), "--until", "2"}, "path limit"},
      {{"-o", png, "--bogus"}, "--bogus"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {PathOf("missing.log")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(::testing::PrintToString(args));
    EXPECT_EQ(Run(args), 2);
    const std::string err = err_.str();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("vhreplay-cli: ", 0), 0u) << err;
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
  }
  EXPECT_FALSE(fs::exists(png));
}

TEST_F(RenderTest, AnOutputThatCannotBeWrittenIsARunFailure) {
  const std::string png = PathOf("no-such-dir/out.png");
  EXPECT_EQ(Run({log_, "-o", png}), 1);
  EXPECT_EQ(err_.str(),
            "vhreplay-cli: could not write \"" + png + "\": No such file or directory\n");
  EXPECT_EQ(Run({log_, "-o", PathOf("no-such-dir/%d.png"), "--until", "3"}), 1);
  EXPECT_EQ(err_.str(), "vhreplay-cli: could not write \"" + PathOf("no-such-dir/0.png") +
                            "\": No such file or directory\n");
  // The encoder's own complaint about the full disk stays out of stderr.
  test_support::StderrCapture stderrOfTheProcess;
  EXPECT_EQ(Run({log_, "-o", "/dev/full"}), 1);
  EXPECT_EQ(stderrOfTheProcess.Text(), "");
  EXPECT_EQ(err_.str(), "vhreplay-cli: could not write \"/dev/full\": No space left on device\n");
}

// Names are bytes: a log, a map folder and an output whose names are not
// UTF-8 are all found, and the output has the very name given.
TEST_F(RenderTest, NamesThatAreNotUtf8WorkAsTheyAre) {
  const std::string maps = PathOf("maps-\xFF");
  fs::create_directories(maps);
  QImage map(100, 100, QImage::Format_RGB32);
  map.fill(kMapPixel);
  ASSERT_TRUE(map.save(QString::fromStdString(PathOf("plain.bmp")), "BMP"));
  fs::rename(PathOf("plain.bmp"), maps + "/map128 - cinder flats.bmp");
  const std::string log = WriteFile("caf\xE9.log", "SetScriptPath      128\n" + kLog);
  const std::string png = PathOf("out-\xFE.png");
  ASSERT_EQ(Run({log, "-o", png, "--maps", maps}), 0) << err_.str();
  ASSERT_TRUE(fs::exists(png));
  fs::rename(png, PathOf("plain.png"));
  EXPECT_EQ(QImage(QString::fromStdString(PathOf("plain.png"))).pixel(360, 160), kMapPixel);
}

}  // namespace
}  // namespace vhr::cli
