// Generated logs are deterministic, sized as asked, and load into what a
// match should hold: the level, every player's samples on the map, the join
// names and flag events.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "cli/cli_load_sink.h"
#include "logimport/game_log_loader.h"
#include "tools/match_generator.h"
#include "tools/match_simulation.h"

namespace vhr::tools {
namespace {

// The byte count that GenerateMatch returns must equal what actually reached the stream.
std::string Generate(const MatchOptions& options) {
  std::ostringstream out;
  const uint64_t written = GenerateMatch(options, out);
  EXPECT_EQ(written, out.str().size());
  return out.str();
}

struct Loaded {
  ReplayStore store;
  std::vector<std::string> eventLines;
};

// The map directory does not exist, so no map is found. Every event line the sink reports is
// collected in order for the tests to compare.
Loaded Load(const std::string& log) {
  Loaded loaded;
  MapTableType maps = DefaultMapTable();
  cli::CliLoadSink sink("/nonexistent-map-dir",
                        [&](const std::string& line) { loaded.eventLines.push_back(line); });
  const LoadResult result = LoadGameLogFromBytes(log, loaded.store, maps, sink);
  EXPECT_TRUE(result.opened);
  return loaded;
}

// A fixed 240-second length and seed 7 make each call with the same players and format produce the
// same log.
MatchOptions ShortMatch(int players, LogFormat format) {
  MatchOptions options;
  options.players = players;
  options.format = format;
  options.seconds = 240;
  options.seed = 7;
  return options;
}

// Determinism cuts both ways: identical options must give identical bytes, and changing only the
// seed must change them.
TEST(GenerateMatchTest, SameSeedSameBytesOtherSeedOtherBytes) {
  MatchOptions options = ShortMatch(4, LogFormat::kBlocks);
  const std::string first = Generate(options);
  EXPECT_EQ(Generate(options), first);
  options.seed = 8;
  EXPECT_NE(Generate(options), first);
}

// Each \n found must be preceded by \r. The suffix check also makes sure the last line is
// terminated.
TEST(GenerateMatchTest, EveryLineEndsInCrLf) {
  const std::string log = Generate(ShortMatch(3, LogFormat::kBlocks));
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
  for (size_t at = log.find('\n'); at != std::string::npos; at = log.find('\n', at + 1)) {
    ASSERT_EQ(log[at - 1], '\r') << "at byte " << at;
  }
}

// Generation stops after the frame in which the size is reached. With 16 blocks of at most 400
// bytes each, the log is at least 300000 and below 306400 bytes.
TEST(GenerateMatchTest, SizeOptionStopsWithinOneFrameAfterTheSize) {
  MatchOptions options = ShortMatch(16, LogFormat::kBlocks);
  options.sizeBytes = 300000;
  const std::string log = Generate(options);
  EXPECT_GE(log.size(), options.sizeBytes);
  EXPECT_LT(log.size(), options.sizeBytes + 16 * 400);  // one frame of 16 blocks at most
}

// Checks that every sample lies inside level 128's area and that times never decrease. The ids
// must fill 0 to players - 1 exactly.
void ExpectAMatch(const Loaded& loaded, int players) {
  const ReplayStore& store = loaded.store;
  EXPECT_EQ(store.LevelNo, 128);
  ASSERT_GT(store.EventList.Count(), 0u);
  const Area area = LevelArea(128);
  std::set<int32_t> ids;
  for (size_t i = 0; i < store.EventList.Count(); ++i) {
    const gameeventtype& s = store.EventList[i];
    ids.insert(s.pid);
    ASSERT_TRUE(s.x >= area.minX && s.x <= area.maxX && s.z >= area.minZ && s.z <= area.maxZ)
        << "sample " << i << " at " << s.x << ", " << s.z;
    if (i > 0) {
      ASSERT_GE(s.time, store.EventList[i - 1].time) << "sample " << i;
    }
  }
  // A set of size players whose smallest id is 0 and largest is players - 1 can only be the ids 0
  // through players - 1.
  EXPECT_EQ(ids.size(), static_cast<size_t>(players));
  EXPECT_EQ(*ids.begin(), 0);
  EXPECT_EQ(*ids.rbegin(), players - 1);
  // Every player but the first joins after the one below it, so it is named.
  const auto defaults = DefaultPlayerNames();
  // Slot 0 keeps its default name, slots 1 to players - 1 are renamed by joins, and the slots
  // above stay at their defaults up to kPlayerSlots.
  EXPECT_EQ(store.PlayerNames[0], defaults[0]);
  for (int id = 1; id < players; ++id) {
    EXPECT_NE(store.PlayerNames[static_cast<size_t>(id)], defaults[static_cast<size_t>(id)]) << id;
  }
  for (int id = players; id < kPlayerSlots; ++id) {
    EXPECT_EQ(store.PlayerNames[static_cast<size_t>(id)], defaults[static_cast<size_t>(id)]) << id;
  }
}

TEST(GenerateMatchTest, BlocksLogLoadsAsAMatch) {
  const Loaded loaded = Load(Generate(ShortMatch(8, LogFormat::kBlocks)));
  ExpectAMatch(loaded, 8);
  EXPECT_EQ(loaded.eventLines.at(1), "Level Name:");
  EXPECT_EQ(loaded.eventLines.at(2), "Cinder Flats ");
  const auto isFlagLine = [](const std::string& line) {
    return line.find("Replay: ") != std::string::npos;
  };
  EXPECT_TRUE(std::any_of(loaded.eventLines.begin(), loaded.eventLines.end(), isFlagLine));
}

TEST(GenerateMatchTest, NumberedLogLoadsAsAMatch) {
  ExpectAMatch(Load(Generate(ShortMatch(10, LogFormat::kNumbered))), 10);
}

TEST(GenerateMatchTest, MixedLogHasBothFormsAndLoadsAsAMatch) {
  const std::string log = Generate(ShortMatch(16, LogFormat::kMixed));
  // A mixed log must hold both the P-prefixed position form and the pNr numbered form.
  EXPECT_NE(log.find("\nP3X:"), std::string::npos);
  EXPECT_NE(log.find("\npNr:3\r"), std::string::npos);
  EXPECT_EQ(log.find("\nP12X:"), std::string::npos);  // one digit only
  ExpectAMatch(Load(log), 16);
}

// Chatter matches no key: a match loads the same with it as without.
TEST(GenerateMatchTest, ChatterLeavesWhatALogLoadsAsItWas) {
  // Chatter of 2.5 must make the log more than a quarter larger, yet the event lines and every
  // compared sample field load exactly as without it.
  MatchOptions options = ShortMatch(8, LogFormat::kBlocks);
  const std::string plain = Generate(options);
  options.chatter = 2.5;
  const std::string chatty = Generate(options);
  EXPECT_GT(chatty.size(), plain.size() * 5 / 4);
  const Loaded without = Load(plain);
  const Loaded with = Load(chatty);
  EXPECT_EQ(with.eventLines, without.eventLines);
  ASSERT_EQ(with.store.EventList.Count(), without.store.EventList.Count());
  for (size_t i = 0; i < with.store.EventList.Count(); ++i) {
    const gameeventtype& a = with.store.EventList[i];
    const gameeventtype& b = without.store.EventList[i];
    ASSERT_TRUE(a.time == b.time && a.pid == b.pid && a.x == b.x && a.y == b.y && a.z == b.z &&
                a.health == b.health && a.vehicle == b.vehicle && a.flags == b.flags)
        << "sample " << i;
  }
}

// The formats hold at most 16 players for blocks and 10 for numbered, the largest counts the tests
// above load. Zero players and negative chatter are refused as well.
TEST(GenerateMatchTest, RejectsPlayerCountsTheFormatCannotHold) {
  EXPECT_THROW(Generate(ShortMatch(17, LogFormat::kBlocks)), std::invalid_argument);
  EXPECT_THROW(Generate(ShortMatch(11, LogFormat::kNumbered)), std::invalid_argument);
  EXPECT_THROW(Generate(ShortMatch(0, LogFormat::kBlocks)), std::invalid_argument);
  MatchOptions options = ShortMatch(16, LogFormat::kMixed);
  options.chatter = -1;
  EXPECT_THROW(Generate(options), std::invalid_argument);
}

}  // namespace
}  // namespace vhr::tools
