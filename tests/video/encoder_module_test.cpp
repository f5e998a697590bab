// The clip encoder is a module loaded on the first clip: where it is looked
// for, and what a missing or foreign module leaves the caller to tell.
#include "video/encoder_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vhr::video {
namespace {

namespace fs = std::filesystem;

TEST(EncoderModule, IsFoundBesideTheProgramFirst) {
  const std::vector<std::string> places = ClipEncoderPlaces();
  ASSERT_EQ(places.size(), 3u);
  const fs::path program = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(fs::path(places[0]).parent_path(), program.parent_path());
  EXPECT_TRUE(fs::exists(places[0])) << "the build puts the module beside the programs";
  EXPECT_EQ(fs::path(places[1]).parent_path().filename(), "vhreplay");
  EXPECT_EQ(fs::path(places[2]).filename(), fs::path(places[0]).filename());
  EXPECT_NE(LoadClipEncoder(places).open, nullptr);
}

TEST(EncoderModule, ThatCannotBeLoadedSaysWhyForTheFirstPlace) {
  struct Case {
    const char* name;
    std::vector<std::string> places;
    std::string said;  // in the error
  };
  const std::string beside = ClipEncoderPlaces()[0];
  const Case cases[] = {
      {"no such file", {"/nonexistent/libvhr_clip_encoder.so"}, "/nonexistent/"},
      {"not a library", {"/proc/self/exe"}, "/proc/self/exe"},
      {"a library without the entry point", {"libc.so.6"}, "vhr_open_clip_encoder"},
      {"the first place's reason, when a later place loads",
       {"/nonexistent/libvhr_clip_encoder.so", beside},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LoadedEncoder loaded = LoadClipEncoder(c.places);
    if (c.said.empty()) {
      EXPECT_NE(loaded.open, nullptr);
      continue;
    }
    EXPECT_EQ(loaded.open, nullptr);
    EXPECT_NE(loaded.error.find(c.said), std::string::npos) << loaded.error;
  }
}

}  // namespace
}  // namespace vhr::video
