// A log that loads on a thread of its own while the window is built must
// leave the window, the replay and the messages exactly as the Open command
// leaves them, and the window must keep its messages going and hear a
// cancel while it waits.
#include "shell/logic/log_preload.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "form_harness.h"
#include "support/become_nobody.h"
#include "support/size_only_bitmap.h"
#include "tools/match_generator.h"

namespace vhr::test {
namespace {

const std::string kCinderFlats = kExeDir + "map128 - cinder flats.bmp";
const std::string kStonekeep = kExeDir + "map133 - stonekeep.bmp";

std::string GeneratedMatch(tools::LogFormat format, uint64_t bytes) {
  tools::MatchOptions options;
  options.format = format;
  options.sizeBytes = bytes;
  options.chatter = 1;
  options.seed = 11;
  std::ostringstream out;
  tools::GenerateMatch(options, out);
  return std::move(out).str();
}

// One main window on in-memory controls, as FormTest has it, any number of
// them side by side.
struct Window {
  // exeDir: where the window and its preloads read the maps from.
  explicit Window(const std::string& exeDir = kExeDir)
      : mapDir(exeDir), form(mem.Controls(), services, state, exeDir) {
    services.bitmaps[kCinderFlats] = std::make_shared<SizeOnlyBitmap>(800, 800);
    services.bitmaps[kStonekeep] = std::make_shared<SizeOnlyBitmap>(1000, 1000);
  }

  // As the viewer's program starts it, before the window's image readers
  // are loaded: it looks at the map files itself.
  std::unique_ptr<LogPreload> PreloadWithoutADecoder(const std::string& path) {
    return std::make_unique<LogPreload>(path, state, mapDir, LogPreload::BitmapLoader());
  }

  // Loads maps through this window's services, as the window's own Open does.
  std::unique_ptr<LogPreload> Preload(const std::string& path) {
    return std::make_unique<LogPreload>(path, state, kExeDir,
                                        [this](const std::string& bitmap, std::string& error) {
                                          return services.LoadBitmap(bitmap, error);
                                        });
  }

  // The same, with each map held back until the window's third round of
  // messages. A window that never gets there fails the map, after a while,
  // rather than hang the test.
  std::unique_ptr<LogPreload> PreloadHeldUntilThirdRound(const std::string& path) {
    auto thirdRound = std::make_shared<std::promise<void>>();
    services.onPump = [this, thirdRound] {
      if (services.messagePumps == 3) thirdRound->set_value();
    };
    std::shared_future<void> pumped = thirdRound->get_future().share();
    const auto heldMap = [this, pumped](const std::string& bitmap, std::string& error) {
      if (pumped.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
        error = "no third round of messages";
        return std::shared_ptr<const Bitmap>();
      }
      return services.LoadBitmap(bitmap, error);
    };
    return std::make_unique<LogPreload>(path, state, kExeDir, heldMap);
  }

  RecordingCanvas image1{kImage1Width, kImage1Height, "Image1"};
  RecordingCanvas image2{kImage2Size, kImage2Size, "Image2"};
  MemoryFormControls mem{image1, image2};
  FakeServices services;
  ProgramState state;
  std::string mapDir;
  ReplayForm form;
};

auto Fields(const gameeventtype& s) {
  return std::tie(s.time, s.pid, s.x, s.y, s.z, s.dir.x, s.dir.y, s.dir.z, s.up.x, s.up.y, s.up.z,
                  s.right.x, s.right.y, s.right.z, s.fuel, s.armour, s.eventCount, s.health, s.ammo,
                  s.bombs, s.gas, s.vehicle, s.flags);
}

void ExpectTheSameSamples(const SampleList& a, const SampleList& b) {
  ASSERT_EQ(a.Count(), b.Count());
  for (size_t i = 0; i < a.Count(); ++i) {
    ASSERT_TRUE(Fields(a[i]) == Fields(b[i])) << "sample " << i;
  }
}

// Each window has bitmaps of its own: a map is told by its size.
std::string MapShown(const MapInfo& map) {
  if (map.bitmap == nullptr) return "none";
  return std::to_string(map.bitmap->Width()) + "x" + std::to_string(map.bitmap->Height());
}

// How the preloaded window's Open may differ from the Open command's.
struct Differences {
  // The Open loaded the log itself after all: the window was disabled twice.
  bool loadedAgain = false;
  // Maps the window tried to decode for the preload before it did.
  size_t decodesBeforeLoadingAgain = 0;
  // A map file that the preload failed to open itself, without the
  // window's reader.
  std::string failedByThePreload;
};

void ExpectTheSameWindow(const Window& opened, const Window& preloaded,
                         const Differences& differences = {}) {
  const ReplayStore& a = opened.state.replay;
  const ReplayStore& b = preloaded.state.replay;
  ExpectTheSameSamples(a.EventList, b.EventList);
  EXPECT_EQ(a.PlayerNames, b.PlayerNames);
  EXPECT_EQ(a.LevelNo, b.LevelNo);
  EXPECT_EQ(a.MapIndex, b.MapIndex);
  EXPECT_EQ(a.EventLinePositions, b.EventLinePositions);
  for (size_t i = 0; i < kMapCount; ++i) {
    EXPECT_EQ(MapShown(opened.state.tables.MapTable[i]),
              MapShown(preloaded.state.tables.MapTable[i]))
        << "map " << i;
  }
  const MemoryFormControls& x = opened.mem;
  const MemoryFormControls& y = preloaded.mem;
  EXPECT_EQ(x.ListBox1.Items(), y.ListBox1.Items());
  for (const auto edit : {&MemoryFormControls::Edit3, &MemoryFormControls::Edit4,
                          &MemoryFormControls::Edit5, &MemoryFormControls::Edit6}) {
    EXPECT_EQ((x.*edit).Text(), (y.*edit).Text());
  }
  for (const auto label : {&MemoryFormControls::Label10, &MemoryFormControls::LabelZoom}) {
    EXPECT_EQ((x.*label).Caption(), (y.*label).Caption());
  }
  EXPECT_EQ(x.TrackBar1.Min(), y.TrackBar1.Min());
  EXPECT_EQ(x.TrackBar1.Max(), y.TrackBar1.Max());
  EXPECT_EQ(x.TrackBar1.Position(), y.TrackBar1.Position());
  EXPECT_EQ(x.TrackBar1.Frequency(), y.TrackBar1.Frequency());
  // Every drawing call, in order: the same pictures and map cache.
  EXPECT_EQ(opened.image1.Calls(), preloaded.image1.Calls());
  EXPECT_EQ(opened.image2.Calls(), preloaded.image2.Calls());
  EXPECT_EQ(opened.services.messages, preloaded.services.messages);
  std::vector<std::string> requests = preloaded.services.bitmapRequests;
  ASSERT_GE(requests.size(), differences.decodesBeforeLoadingAgain);
  requests.erase(requests.begin(),
                 requests.begin() + static_cast<ptrdiff_t>(differences.decodesBeforeLoadingAgain));
  std::vector<std::string> openedRequests = opened.services.bitmapRequests;
  std::erase(openedRequests, differences.failedByThePreload);
  EXPECT_EQ(openedRequests, requests);
  const std::vector<bool> enabledChanges = differences.loadedAgain
                                               ? std::vector<bool>{false, true, false, true}
                                               : std::vector<bool>{false, true};
  EXPECT_EQ(preloaded.services.enabledChanges, enabledChanges);
  for (const MapInfo& map : preloaded.state.tables.MapTable) {
    EXPECT_EQ(dynamic_cast<const PendingBitmap*>(map.bitmap.get()), nullptr) << map.fileName;
  }
}

TEST(LogPreload, LeavesTheWindowAsTheOpenCommandDoes) {
  struct Case {
    const char* name;
    std::string log;  // null: no such file
  };
  const std::string match = GeneratedMatch(tools::LogFormat::kMixed, 3 << 20);
  const std::vector<Case> cases = {
      {"a generated match over several blocks", match},
      {"two maps, the second one last", LevelLine(128) + SampleLines("1.5", 0, "10", "0", "20") +
                                            LevelLine(133) +
                                            SampleLines("2.5", 1, "30", "0", "40")},
      {"a map, then a level whose map is missing",
       LevelLine(133) + SampleLines("3", 2, "1", "2", "3") + LevelLine(132) +
           SampleLines("4", 2, "4", "5", "6")},
      {"no samples", "Setting up message: Ann has joined the game\n"},
      {"an empty file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempLog log(c.log);
    Window opened;
    Window preloaded;
    const std::unique_ptr<LogPreload> preload = preloaded.Preload(log.Path());
    ASSERT_TRUE(preload->Started());
    EXPECT_EQ(opened.form.OpenLog(log.Path()), preloaded.form.OpenPreloaded(*preload));
    ExpectTheSameWindow(opened, preloaded);
  }
}

// A BMP in its plainest form: 24-bit rows without a colour table.
std::string PlainBmp(int width, int height) {
  const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
  const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(height);
  std::string bytes = "BM";
  const auto put = [&bytes](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  put(54 + pixelBytes, 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(static_cast<uint32_t>(width), 4);
  put(static_cast<uint32_t>(height), 4);
  put(1, 2);
  put(24, 2);
  for (int i = 0; i < 6; ++i) put(0, 4);
  bytes.append(pixelBytes, '\x40');
  return bytes;
}

// A folder of map files for one test, removed with it.
class MapFolder {
 public:
  MapFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(::testing::TempDir()) /
           (std::string("vhr_maps_") + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  ~MapFolder() { std::filesystem::remove_all(dir_); }
  MapFolder(const MapFolder&) = delete;
  MapFolder& operator=(const MapFolder&) = delete;

  std::string Dir() const { return dir_.string() + "/"; }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path dir_;
};

// A preload started before the program's image readers are loaded looks at
// each map file itself. A plain BMP is decoded by the window's Open; a file
// that cannot be opened fails as the Open's own reader fails it; any other
// file leaves the whole log to the Open, as does a plain BMP that the
// window cannot decode after all. Either way the window ends as the Open
// command leaves it, with no map left undecoded.
TEST(LogPreload, WithoutADecoderLeavesTheWindowAsTheOpenCommandDoes) {
  const std::string cinderFlats = "map128 - cinder flats.bmp";
  const std::string stonekeep = "map133 - stonekeep.bmp";
  struct Case {
    const char* name;
    std::string stonekeepFile;  // empty: none
    bool windowDecodesCinderFlats;
    Differences differences;
  };
  const std::vector<Case> cases = {
      {"plain maps, decoded by the window", PlainBmp(40, 30), true, {}},
      {"a map file that is missing", "", true, {false, 0, stonekeep}},
      {"a map in another format", "GIF89a not a plain bitmap", true, {true, 0, ""}},
      {"a plain map the window cannot decode", PlainBmp(40, 30), false, {true, 1, ""}},
  };
  // A map that comes up again is loaded again, and shown again.
  const std::string match = LevelLine(128) + SampleLines("1.5", 0, "10", "0", "20") +
                            LevelLine(133) + SampleLines("2.5", 1, "30", "0", "40") +
                            LevelLine(128) + GeneratedMatch(tools::LogFormat::kMixed, 1 << 20);
  TempLog log(match);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MapFolder maps;
    maps.Write(cinderFlats, PlainBmp(64, 48));
    if (!c.stonekeepFile.empty()) maps.Write(stonekeep, c.stonekeepFile);
    Differences differences = c.differences;
    if (!differences.failedByThePreload.empty())
      differences.failedByThePreload.insert(0, maps.Dir());
    Window opened(maps.Dir());
    Window preloaded(maps.Dir());
    for (Window* window : {&opened, &preloaded}) {
      FakeServices& services = window->services;
      if (c.windowDecodesCinderFlats) {
        services.bitmaps[maps.Dir() + cinderFlats] = std::make_shared<SizeOnlyBitmap>(64, 48);
      }
      if (!c.stonekeepFile.empty()) {
        services.bitmaps[maps.Dir() + stonekeep] = std::make_shared<SizeOnlyBitmap>(40, 30);
      }
    }
    const std::unique_ptr<LogPreload> preload = preloaded.PreloadWithoutADecoder(log.Path());
    ASSERT_TRUE(preload->Started());
    EXPECT_EQ(opened.form.OpenLog(log.Path()), preloaded.form.OpenPreloaded(*preload));
    ExpectTheSameWindow(opened, preloaded, differences);
  }
}

TEST(LogPreload, AFileThatCannotBeOpenedIsReportedAsTheOpenCommandReportsIt) {
  const std::string missing = ::testing::TempDir() + "vhr_no_such_preloaded.log";
  Window opened;
  Window preloaded;
  const std::unique_ptr<LogPreload> preload = preloaded.Preload(missing);
  EXPECT_FALSE(opened.form.OpenLog(missing));
  EXPECT_FALSE(preloaded.form.OpenPreloaded(*preload));
  ASSERT_EQ(preloaded.services.messages.size(), 1u);
  EXPECT_EQ(preloaded.services.messages[0].rfind("Could not open the log: \"" + missing, 0), 0u);
  ExpectTheSameWindow(opened, preloaded);
}

// The load waits on its first map until the window has had three rounds of
// messages: the window pumps while it waits, not only once the load ends.
TEST(LogPreload, TheWindowKeepsItsMessagesGoingWhileItWaits) {
  TempLog log(LevelLine(128) + SampleLines("1", 0, "0", "0", "0"));
  Window window;
  const std::unique_ptr<LogPreload> preload = window.PreloadHeldUntilThirdRound(log.Path());
  EXPECT_TRUE(window.form.OpenPreloaded(*preload));
  EXPECT_GE(window.services.messagePumps, 3);
  EXPECT_EQ(window.state.replay.EventList.Count(), 1u);
  EXPECT_EQ(window.state.replay.MapIndex, 0);
  EXPECT_EQ(window.mem.ListBox1.Items().back(), "Closing");
}

// Cancelled at the second round of messages, while the load still waits on
// its first map, which it gets at the third: it reads no further than the
// block after the map and says so, as a cancelled Open does.
TEST(LogPreload, ACancelWhileItWaitsReachesTheLoad) {
  const std::string match = LevelLine(128) + GeneratedMatch(tools::LogFormat::kBlocks, 2 << 20);
  TempLog log(match);
  Window whole;
  ASSERT_TRUE(whole.form.OpenLog(log.Path()));

  Window window;
  window.services.cancelAtPump = 2;
  const std::unique_ptr<LogPreload> preload = window.PreloadHeldUntilThirdRound(log.Path());
  EXPECT_FALSE(window.form.OpenPreloaded(*preload));
  EXPECT_LT(window.state.replay.EventList.Count(), whole.state.replay.EventList.Count() / 2);
  EXPECT_EQ(window.services.messages,
            (std::vector<std::string>{
                "The log was not read to its end; the replay shows what was read: \"" + log.Path() +
                "\": the load was cancelled"}));
  EXPECT_EQ(window.services.enabledChanges, (std::vector<bool>{false, true}));
}

// What ends the load's thread with a failure reaches the window's handler,
// as it would from a load on the window's own thread, and the window is
// enabled again.
TEST(LogPreload, AFailureOnTheLoadsThreadIsThrownToTheOpen) {
  TempLog log(LevelLine(128) + SampleLines("1", 0, "0", "0", "0"));
  Window window;
  LogPreload preload(log.Path(), window.state, kExeDir,
                     [](const std::string&, std::string&) -> std::shared_ptr<const Bitmap> {
                       throw std::runtime_error("out of map memory");
                     });
  EXPECT_THROW(
      {
        try {
          window.form.OpenPreloaded(preload);
        } catch (const std::runtime_error& failure) {
          EXPECT_STREQ(failure.what(), "out of map memory");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(window.services.enabledChanges, (std::vector<bool>{false, true}));
}

// Where no thread can be made, the Open loads the log itself, as ever. Run
// in a child process, which keeps the limit.
TEST(LogPreload, WithoutAThreadTheOpenLoadsTheLogItself) {
  TempLog log(GeneratedMatch(tools::LogFormat::kBlocks, 1 << 20));
  EXPECT_EXIT(
      {
        if (!NoFurtherThreads()) _exit(2);
        Window opened;
        Window preloaded;
        const std::unique_ptr<LogPreload> preload = preloaded.Preload(log.Path());
        if (preload->Started()) _exit(3);
        const bool sameResult =
            opened.form.OpenLog(log.Path()) == preloaded.form.OpenPreloaded(*preload);
        ExpectTheSameWindow(opened, preloaded);
        _exit(sameResult && !::testing::Test::HasFailure() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A preload that no Open takes stops and ends with the program.
TEST(LogPreload, OneThatIsNeverOpenedStopsWhenItGoes) {
  TempLog log(GeneratedMatch(tools::LogFormat::kBlocks, 2 << 20));
  Window window;
  auto preload = window.Preload(log.Path());
  preload.reset();
  EXPECT_EQ(window.state.replay.EventList.Count(), 0u);
  EXPECT_TRUE(window.mem.ListBox1.Items().empty());
}

}  // namespace
}  // namespace vhr::test
