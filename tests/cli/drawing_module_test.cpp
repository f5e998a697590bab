// The program starts without Qt: the commands that draw and the decoding of
// maps come from the drawing module, found beside the program or where it is
// installed, and a missing module is told as such. These run the built
// program as a process, as a user does.
#include "cli/drawing_module.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cli/cli_run_helpers.h"

namespace vhr::cli {
namespace {

using test_support::DataFile;
using test_support::ScratchDir;

namespace fs = std::filesystem;

const fs::path kBuiltPrograms = fs::read_symlink("/proc/self/exe").parent_path();
const char* const kModule = "libvhr_cli_drawing.so";
const char* const kNoModule = "vhreplay-cli: the drawing module could not be loaded: ";

std::string Quote(const std::string& text) {
  return "'" + text + "'";
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ProcessRun {
  int status = -1;
  std::string out;
  std::string err;
};

class DrawingModuleTest : public ::testing::Test {
 protected:
  // A map that only a decoder can read (a PNG under the map's name), and
  // one in BMP's plainest form, which the program reads on its own.
  void SetUp() override {
    for (const char* format : {"PNG", "BMP"}) {
      fs::create_directories(dir_.Path() / format);
      QImage map(40, 30, QImage::Format_RGB32);
      map.fill(Qt::darkGreen);
      ASSERT_TRUE(
          map.save(QString::fromStdString(dir_ / format + "/map128 - cinder flats.bmp"), format));
    }
  }

  std::string Maps() const { return dir_ / "PNG"; }

  // The program at program, with args, run by the shell.
  ProcessRun Run(const fs::path& program, const std::string& args,
                 const std::string& environment = {}) const {
    const std::string out = dir_ / "out.txt";
    const std::string err = dir_ / "err.txt";
    const std::string line =
        environment + " " + Quote(program) + " " + args + " >" + Quote(out) + " 2>" + Quote(err);
    ProcessRun run;
    const int status = std::system(line.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Contents(out);
    run.err = Contents(err);
    return run;
  }

  // A copy of the built program, alone in a folder of its own: as a user
  // who copies it somewhere without its module.
  fs::path CopyOfProgram(const std::string& folder) const {
    fs::path copy = dir_.Path() / folder / "vhreplay-cli";
    fs::create_directories(copy.parent_path());
    fs::copy_file(kBuiltPrograms / "vhreplay-cli", copy);
    return copy;
  }

  ScratchDir dir_;
};

TEST_F(DrawingModuleTest, TheProgramLoadsNoQtLibraryWhenItStarts) {
  // What the dynamic loader loads before main, as ldd lists it.
  const ProcessRun run = Run(kBuiltPrograms / "vhreplay-cli", "", "LD_TRACE_LOADED_OBJECTS=1");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("libc.so"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("libQt"), std::string::npos) << run.out;
}

// Nor any library of the current folder: a file there under a library's
// name would be loaded in its place, or fail the start as this one would.
TEST_F(DrawingModuleTest, NoLibraryIsTakenFromTheCurrentFolder) {
  std::ofstream(dir_ / "libstdc++.so.6") << "not a library";
  const ProcessRun run =
      Run(kBuiltPrograms / "vhreplay-cli", "--help", "cd " + Quote(dir_.Path()) + " &&");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("summary"), std::string::npos) << run.out;
}

TEST_F(DrawingModuleTest, BesideTheProgramItDrawsAndReadsMaps) {
  const std::string log = Quote(DataFile("cli_blocks.log"));
  const fs::path program = kBuiltPrograms / "vhreplay-cli";
  const ProcessRun render =
      Run(program, "render " + log + " -o " + Quote(dir_ / "r.png") + " --maps " + Quote(Maps()));
  EXPECT_EQ(render.status, 0) << render.err;
  EXPECT_TRUE(QImage(QString::fromStdString(dir_ / "r.png")).size() == QSize(1600, 1200));
  const ProcessRun summary = Run(program, "summary " + log + " --maps " + Quote(Maps()));
  EXPECT_EQ(summary.status, 0);
  EXPECT_EQ(summary.err, "");
  EXPECT_NE(summary.out.find("\"map_index\": 0,"), std::string::npos) << summary.out;
}

TEST_F(DrawingModuleTest, InstalledBesideTheProgramsFolderItIsFound) {
  const fs::path program = CopyOfProgram("bin");
  const fs::path installed = dir_.Path() / "lib" / "vhreplay" / kModule;
  fs::create_directories(installed.parent_path());
  fs::copy_file(kBuiltPrograms / kModule, installed);
  const ProcessRun run = Run(program, "heatmap " + Quote(DataFile("cli_blocks.log")) + " -o " +
                                          Quote(dir_ / "h.png") + " --maps " + Quote(Maps()));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::exists(dir_ / "h.png"));
}

TEST_F(DrawingModuleTest, WithoutItDrawingFailsWithOneLineAndMapsWithTheReason) {
  const fs::path program = CopyOfProgram("alone");
  const std::string log = Quote(DataFile("cli_blocks.log"));
  for (const char* command : {"render", "heatmap"}) {
    SCOPED_TRACE(command);
    const std::string png = dir_ / "never.png";
    const ProcessRun run = Run(program, std::string(command) + " " + log + " -o " + Quote(png) +
                                            " --maps " + Quote(Maps()));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind(kNoModule, 0), 0u) << run.err;
    EXPECT_NE(run.err.find(kModule), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_FALSE(fs::exists(png));
  }
  // What the log holds is still printed; the map is told as not loaded.
  const ProcessRun summary = Run(program, "summary " + log + " --maps " + Quote(Maps()));
  EXPECT_EQ(summary.status, 0);
  EXPECT_NE(summary.out.find("\"map_index\": -1,"), std::string::npos) << summary.out;
  EXPECT_NE(summary.err.find("map128 - cinder flats.bmp"), std::string::npos) << summary.err;
  EXPECT_NE(summary.err.find("the drawing module could not be loaded"), std::string::npos)
      << summary.err;
  EXPECT_EQ(summary.err.find('\n'), summary.err.size() - 1) << summary.err;
  // A map in BMP's plainest form needs no decoder to be told loadable.
  const ProcessRun plain = Run(program, "summary " + log + " --maps " + Quote(dir_ / "BMP"));
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.err, "");
  EXPECT_NE(plain.out.find("\"map_index\": 0,"), std::string::npos) << plain.out;
  // A map that is not there is told as the system tells it: the module is
  // only needed to read one that is.
  const ProcessRun missing = Run(program, "summary " + log + " --maps " + Quote(dir_.Path()));
  EXPECT_EQ(missing.status, 0);
  EXPECT_NE(missing.err.find("map128 - cinder flats.bmp"), std::string::npos) << missing.err;
  EXPECT_EQ(missing.err.find("module"), std::string::npos) << missing.err;
}

// A module left from another build (its entry points named for that build)
// is refused with one line and its entry point never called: calling it
// with this build's types could crash the program or worse.
TEST_F(DrawingModuleTest, OneOfAnotherBuildIsRefusedWithoutBeingCalled) {
  const fs::path program = CopyOfProgram("stale");
  fs::copy_file(kBuiltPrograms / "libvhr_stale_drawing_module.so", program.parent_path() / kModule);
  const std::string png = dir_ / "never.png";
  const ProcessRun run = Run(program, "render " + Quote(DataFile("cli_blocks.log")) + " -o " +
                                          Quote(png) + " --maps " + Quote(Maps()));
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.err.rfind(kNoModule, 0), 0u) << run.err;
  EXPECT_NE(run.err.find("is not a module of this build"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(kDrawingCommandsEntry), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_FALSE(fs::exists(png));
}

}  // namespace
}  // namespace vhr::cli
