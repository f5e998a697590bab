/*
 * Checks which path ChooseDroppedLog takes from a drop, or the refusal it gives instead. A single
 * path to a file, or to nothing at all, is taken. Two paths, no path, an empty path or a folder
 * each give a refusal and no log.
 */
#include "shell/logic/dropped_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "form_harness.h"

namespace vhr::test {
namespace {

TEST(DroppedFilesTest, OneFileIsOpenedAndAnythingElseRefusedWithAReason) {
  // The real temporary file gives the folder case a real parent directory.
  const TempLog log("time:1\n");
  const std::string folder = std::filesystem::path(log.Path()).parent_path().string();
  struct Case {
    std::vector<std::string> paths;
    std::string log;
    std::string refusal;
  };
  // The same path dropped twice still counts as two paths and is refused.
  const std::vector<Case> cases = {
      {{log.Path()}, log.Path(), ""},
      // Not there: opened all the same, so the Open command reports it.
      {{folder + "/missing.log"}, folder + "/missing.log", ""},
      {{log.Path(), log.Path()}, "", "Drop one log file at a time; nothing was opened."},
      {{}, "", "Drop one log file at a time; nothing was opened."},
      {{""}, "", "Only a file on this computer can be opened; nothing was opened."},
      {{folder}, "", "\"" + folder + "\" is a folder; drop one log file to open it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paths.size());
    const DropChoice choice = ChooseDroppedLog(c.paths);
    EXPECT_EQ(choice.log, c.log);
    EXPECT_EQ(choice.refusal, c.refusal);
  }
}

}  // namespace
}  // namespace vhr::test
