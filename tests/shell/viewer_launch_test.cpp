// The viewer's program starts loading a log only where its arguments can
// mean nothing else, and says why when the window's module cannot be loaded.
#include "shell/launch/viewer_launch.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "form_harness.h"
#include "shell/launch/viewer_module.h"

namespace vhr::test {
namespace {

// Arguments as main gets them: writable strings behind a writable array.
struct Arguments {
  explicit Arguments(const std::vector<std::string>& given) : strings(given) {
    for (std::string& argument : strings) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
  }
  int Count() const { return static_cast<int>(strings.size()); }
  std::vector<std::string> strings;
  std::vector<char*> pointers;
};

TEST(ViewerLaunch, PreloadsOnlyALoneArgumentThatIsNoOption) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> log;
  };
  const std::vector<Case> cases = {
      {{"vhreplay"}, std::nullopt},
      {{"vhreplay", "match.log"}, "match.log"},
      {{"vhreplay", "/logs/a match.log"}, "/logs/a match.log"},
      {{"vhreplay", "--help"}, std::nullopt},
      {{"vhreplay", "-h"}, std::nullopt},
      {{"vhreplay", "-"}, std::nullopt},
      {{"vhreplay", ""}, std::nullopt},
      {{"vhreplay", "a.log", "b.log"}, std::nullopt},
      {{"vhreplay", "-platform", "offscreen", "match.log"}, std::nullopt},
  };
  for (const Case& c : cases) {
    Arguments arguments(c.arguments);
    EXPECT_EQ(LogToPreload(arguments.Count(), arguments.pointers.data()), c.log)
        << ::testing::PrintToString(c.arguments);
  }
}

// The load it started for the module is stopped when there is none.
TEST(ViewerLaunch, AModuleThatCannotBeLoadedIsReported) {
  TempLog log(LevelLine(128) + SampleLines("1", 0, "0", "0", "0"));
  Arguments arguments({"/opt/bin/vhreplay", log.Path()});
  int count = arguments.Count();
  // The program takes the environment's locale; the tests after this one
  // keep theirs.
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  ::testing::internal::CaptureStderr();
  const int status =
      LaunchViewer(count, arguments.pointers.data(), "libvhr_no_such_module.so", kViewerEntry);
  const std::string err = ::testing::internal::GetCapturedStderr();
  std::setlocale(LC_ALL, locale.c_str());
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err.rfind("vhreplay: the window's module could not be loaded: ", 0), 0u) << err;
  EXPECT_NE(err.find("libvhr_no_such_module.so"), std::string::npos) << err;
}

// A locale other than "C" installed here, or nothing.
std::optional<std::string> AnInstalledLocale() {
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    if (locale_t found = newlocale(LC_ALL_MASK, name, nullptr)) {
      freelocale(found);
      return name;
    }
  }
  return std::nullopt;
}

// The program takes the user's locale before its load starts, as the
// window's toolkit would once loaded. In a child, whose locale goes with it.
TEST(ViewerLaunch, TakesTheUsersLocaleBeforeTheLoadStarts) {
  const std::optional<std::string> users = AnInstalledLocale();
  if (!users) GTEST_SKIP() << "no locale but C is installed";
  TempLog log(LevelLine(128));
  EXPECT_EXIT(
      {
        if (setenv("LC_ALL", users->c_str(), 1) != 0) _exit(2);
        Arguments arguments({"vhreplay", log.Path()});
        int count = arguments.Count();
        LaunchViewer(count, arguments.pointers.data(), "libvhr_no_such_module.so", kViewerEntry);
        const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
        _exit(numeric != nullptr && *users == numeric ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vhr::test
