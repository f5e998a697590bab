// Numbered event lines: their format, the message texts they carry, team
// chat, join names and where they stand in the event log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logimport/load_test_helpers.h"

namespace vhr::test {
namespace {

using Lines = std::vector<std::string>;

// The sentence depends only on the key; the words around it in the line are not printed, and the
// number and time come from the line count and the last time line.
TEST(EventLines, FlagAnnouncementsNameTheirTeam) {
  struct FlagCase {
    const char* key;
    const char* sentence;
  };
  const FlagCase cases[] = {
      {"XANPlayDLG(sbrlost)", "Replay: Blue Team Returned their Flag"},
      {"XANPlayDLG(srblost)", "Replay: Red Team Returned their Flag"},
      {"XANPlayDLG(sbrcaptu)", "Replay: Blue Team Captured the Flag"},
      {"XANPlayDLG(srbcaptu)", "Replay: Red Team Captured the Flag"},
      {"XANPlayDLG(sbrhas)", "Replay: Red Team has stolen the Flag"},
      {"XANPlayDLG(srbhas)", "Replay: Blue Team has stolen the Flag"},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.key);
    const LoadRun run = LoadText(std::string("time: 95.3\r\nPlay ") + c.key + " now\r\n");
    EXPECT_EQ(run.EventLines(), Lines{std::string("#   1 (95.3secs) ") + c.sentence});
  }
}

// Position in the line does not decide which key wins: here "Setting up:" wins over both flag
// keys, and without it the returned-flag key wins over the stolen key even though it stands later.
TEST(EventLines, TheEarliestAnnouncementKeyCounts) {
  const LoadRun run = LoadText("XANPlayDLG(srbhas) XANPlayDLG(sbrlost) Setting up: x\r\n");
  // The text is everything after the first colon, so it keeps the space that follows it.
  EXPECT_EQ(run.EventLines(), Lines{"#   1 (0.0secs)  x"});
  const LoadRun flags = LoadText("XANPlayDLG(srbhas) XANPlayDLG(sbrlost)\r\n");
  EXPECT_EQ(flags.EventLines(), Lines{"#   1 (0.0secs) Replay: Blue Team Returned their Flag"});
}

// The number is right-aligned in four columns after '#', and the time is printed with one decimal
// followed by "secs".
TEST(EventLines, NumberAndTimeFollowTheCFormat) {
  std::string log = "time: 95.3\r\n";
  for (int i = 0; i < 6; ++i) log += "Setting up:x\r\n";
  log +=
      "Setting up: seventh\r\ntime: -2.25\r\nSetting up:neg\r\ntime: 0.05\r\nSetting up:small\r\n";
  const Lines lines = LoadText(log).EventLines();
  ASSERT_EQ(lines.size(), 9u);
  // The six earlier lines share this time too, because a time line sets the stamp for every event
  // until the next one.
  EXPECT_EQ(lines[6], "#   7 (95.3secs)  seventh");
  EXPECT_EQ(lines[7], "#   8 (-2.2secs) neg");  // exact -2.25 rounds to even
  // 0.05 read as a float lies just above 0.05, so it rounds up to 0.1.
  EXPECT_EQ(lines[8], "#   9 (0.1secs) small");
}

// Four columns are only a minimum: 12345 takes five and is not clipped. Lines ending in a bare
// "\n" are read as well.
TEST(EventLines, NumbersBeyondFourPlacesWiden) {
  std::string log;
  for (int i = 0; i < 12345; ++i) log += "XANPlayDLG(sbrhas)\n";
  const Lines lines = LoadText(log).EventLines();
  ASSERT_EQ(lines.size(), 12345u);
  EXPECT_EQ(lines[999], "#1000 (0.0secs) Replay: Red Team has stolen the Flag");
  EXPECT_EQ(lines.back(), "#12345 (0.0secs) Replay: Red Team has stolen the Flag");
}

struct TextCase {
  std::string line;
  std::string eventLine;
};

// Text is taken after the first colon in the line, even one before the key. A key line with no
// colon keeps the whole line. "Next Briefing=" lines start their text at column 23, after 14 key
// characters and 9 more. Shorter lines give empty text, texts are cut to 99 characters, and bytes
// above 127 pass through unchanged.
TEST(EventLines, MessageTextStandsAfterTheFirstColonOrAtColumn23) {
  const std::string longText(150, 'w');
  const TextCase cases[] = {
      {"Setting up: hello", "#   1 (0.0secs)  hello"},
      {"abc:def Setting up: x", "#   1 (0.0secs) def Setting up: x"},
      {"Setting up without colon", "#   1 (0.0secs) Setting up without colon"},
      {"Setting up:", "#   1 (0.0secs) "},
      {"Setting up:" + longText, "#   1 (0.0secs) " + longText.substr(0, 99)},
      {"Setting up: Gr\xFC\xDF{~}", "#   1 (0.0secs)  Gr\xFC\xDF{~}"},
      {"Next Briefing=abcdefghiHELLO there", "#   1 (0.0secs) HELLO there"},
      {"Next Briefing=abcdefghi", "#   1 (0.0secs) "},
      {"Next Briefing=short", "#   1 (0.0secs) "},
      {"Next Briefing=abcdefghi" + longText, "#   1 (0.0secs) " + longText.substr(0, 99)},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LoadText(c.line + "\r\n").EventLines(), Lines{c.eventLine});
  }
}

// Each empty text prints as empty rather than reusing an earlier line's text.
TEST(EventLines, AnEmptyTextNeverRepeatsThePreviousOne) {
  const LoadRun run = LoadText("Setting up: first\r\nNext Briefing=short\r\nSetting up:\r\n");
  EXPECT_EQ(run.EventLines(),
            (Lines{"#   1 (0.0secs)  first", "#   2 (0.0secs) ", "#   3 (0.0secs) "}));
}

// A "From Team member" text takes the whole next line in quotes, with that line's leading blanks
// dropped.
TEST(EventLines, TeamChatTakesTheNextLine) {
  const LoadRun run =
      LoadText("Setting up: From Team member Bob\r\n   Hel: 7 go left\r\nSetting up: after\r\n");
  EXPECT_EQ(run.EventLines(), (Lines{"#   1 (0.0secs)  From Team member Bob 'Hel: 7 go left'",
                                     "#   2 (0.0secs)  after"}));
  EXPECT_EQ(run.sink.processMessagesCalls, 0);  // the chat line is not handled by itself
}

// The continuation is cut to 99 characters before quoting. The following "Hel:" line makes no
// event line.
TEST(EventLines, TeamChatContinuationIsCutAt99) {
  const std::string longText(150, 'c');
  const LoadRun run = LoadText("Setting up:From Team member\r\n" + longText + "\r\nHel: 1\r\n");
  EXPECT_EQ(run.EventLines(),
            Lines{"#   1 (0.0secs) From Team member '" + longText.substr(0, 99) + "'"});
}

// The blank line that follows becomes an empty quoted continuation, and the load still closes
// normally.
TEST(EventLines, TeamChatAtTheEndHasAnEmptyContinuation) {
  const LoadRun run = LoadText("Setting up: From Team member Bob\r\n\r\n");
  EXPECT_EQ(run.EventLines(), Lines{"#   1 (0.0secs)  From Team member Bob ''"});
  EXPECT_EQ(run.sink.eventLog.back(), "Closing");
}

// A join name goes into slot pid+1 only for pids 0 through 14. With pid 15, a negative id, a very
// large id or no player line yet, every name keeps its default. The stored name is the text after
// the colon up to " has joined", so it includes the leading space.
TEST(EventLines, JoinNamesGoOneSlotAboveThePlayerId) {
  struct JoinCase {
    std::string before;  // sets the player id
    int slot;            // -1: no name stored
  };
  const JoinCase cases[] = {
      {"", -1},
      {"pNr: 3\r\n", 4},
      {"pNr: 14\r\n", 15},
      {"pNr: 15\r\n", -1},
      {"pNr: -1\r\n", -1},
      {"pNr: -2\r\n", -1},
      {"pNr: -5\r\n", -1},
      {"pNr: 2147483520\r\n", -1},
      {"P0X: 1\r\n", 1},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.before);
    const LoadRun run = LoadText(c.before + "Setting up: Ann has joined the game\r\n");
    EXPECT_EQ(run.EventLines(), Lines{"#   1 (0.0secs)  Ann has joined the game"});
    // Starting from the defaults means only the expected slot may differ.
    std::array<std::string, kPlayerSlots> names = DefaultPlayerNames();
    if (c.slot >= 0) names[static_cast<size_t>(c.slot)] = " Ann";
    EXPECT_EQ(run.store.PlayerNames, names);
  }
}

// Here the continuation line supplies the name, and with pNr 1 it lands in slot 2 while slot 1
// keeps its default.
TEST(EventLines, JoinNameFromATeamChatContinuation) {
  const LoadRun run =
      LoadText("pNr: 1\r\nSetting up: From Team member\r\nZo\xEB has joined the game, welcome\r\n");
  EXPECT_EQ(run.store.PlayerNames[2], "Zo\xEB");
  EXPECT_EQ(run.store.PlayerNames[1], "P1");
}

// Names are not reset between loads, so slot 1 still holds the first load's name after the second
// load.
TEST(EventLines, NamesSurviveTheNextLoad) {
  LoadRun run = LoadText("pNr: 0\r\nSetting up:Ann has joined the game\r\n");
  run.Load("pNr: 5\r\nSetting up:Bob has joined the game\r\n");
  EXPECT_EQ(run.store.PlayerNames[1], "Ann");
  EXPECT_EQ(run.store.PlayerNames[6], "Bob");
}

// The level line adds the name and number lines before the events. The name keeps its trailing
// space, and the number comes from the "SetScriptPath" line. The positions are the indexes of the
// event lines in the sink's log.
TEST(EventLines, EventLogLayoutWithALevelBeforeTheEvents) {
  const LoadRun run = LoadText(
      "GotMultiplayerInfo level: Cinder Flats MultiplayType=CTF\r\n"
      "SetScriptPath(lvl) 7\r\n"
      "Setting up: one\r\nXANPlayDLG(srblost)\r\nNext Briefing=123456789three\r\n");
  EXPECT_EQ(run.sink.eventLog,
            (Lines{"Open File", "Level Name:", "Cinder Flats ", "Level No:", "7",
                   "#   1 (0.0secs)  one", "#   2 (0.0secs) Replay: Red Team Returned their Flag",
                   "#   3 (0.0secs) three", "Entries:", "0", "Closing"}));
  EXPECT_EQ(run.store.EventLinePositions, (std::vector<int32_t>{5, 6, 7}));
}

// Positions restart with each load. With the log cleared and no level name, the event lands at
// index 3, after "Open File", "Level No:" and "7".
TEST(EventLines, PositionsAreRecordedFreshForEveryLoad) {
  LoadRun run = LoadText("Setting up: a\r\nSetting up: b\r\n");
  run.sink.eventLog.clear();
  run.Load("SetScriptPath 12345 7\r\nSetting up: c\r\n");
  EXPECT_EQ(run.store.EventLinePositions, (std::vector<int32_t>{3}));
  EXPECT_EQ(run.sink.eventLog[3], "#   1 (0.0secs)  c");
}

}  // namespace
}  // namespace vhr::test
