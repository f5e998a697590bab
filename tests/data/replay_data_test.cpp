/*
 * Checks the fixed reference data and the sample container: vehicle names by code, which levels
 * have maps and each map's calibration and file, the starting values of the store and of the
 * colour table, and SampleList's chunked storage. The SampleList tests append samples whose
 * eventCount equals their index, so a sample stored in the wrong chunk or at the wrong offset
 * shows as a wrong count. They also check that Clear reuses the chunk memory and that ReleaseSpare
 * keeps the chunks holding samples. The ChunkPrefetcher test fills lists from chunks made on the
 * prefetcher's thread, started at once or on the second chunk, and relies on the sanitizer build
 * to report chunks left unfreed.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "data/sample_list.h"

namespace vhr {
namespace {

// Names are compared as std::string, so the trailing blanks in "Truck " and "Zeppelin " are part
// of the expected text.
TEST(VehicleName, NamesEveryKnownCodeWithTheTableTexts) {
  const std::pair<int32_t, std::string> cases[] = {
      {175, "Fighter"}, {166, "Bomber"},     {3, "Veh. Turret"}, {20, "Heli"},
      {221, "Truck "},  {76, "Tank-Green"},  {132, "Turret"},    {2, "APC"},
      {188, "Bike"},    {82, "Tank-Silver"}, {4, "Zeppelin "},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(VehicleName(code), name) << code;
}

// Codes 0, 1, 222 and -1 must give "Unk" just as 999 does; VehicleName returns a C string here,
// hence EXPECT_STREQ.
TEST(VehicleName, UnknownCodesAndTheSentinelGiveUnk) {
  for (int32_t code : {0, 999, -1, 1, 222}) EXPECT_STREQ(VehicleName(code), "Unk") << code;
}

// Levels 128, 133, 248, 129 and 132 map to indices 0 to 4 in that order, which is not sorted by
// level; neighbours such as 127, 130, 131, 134 and 249 give -1.
TEST(MapIndexForLevel, ListsOnlyTheFiveMappedLevelsInTableOrder) {
  const std::pair<int32_t, int32_t> cases[] = {
      {128, 0},  {133, 1},  {248, 2},  {129, 3}, {132, 4}, {127, -1},
      {130, -1}, {131, -1}, {134, -1}, {0, -1},  {-1, -1}, {249, -1},
  };
  for (const auto& [level, index] : cases) EXPECT_EQ(MapIndexForLevel(level), index) << level;
}

// Each entry must carry its level's scale, offset and file name and start with no bitmap loaded.
TEST(MapTable, HoldsTheCalibrationAndFileOfEachLevel) {
  struct Entry {
    float scaleX, scaleY, offsetX, offsetY;
    const char* fileName;
  };
  const Entry expected[kMapCount] = {
      {20, 20, 770, 770, "map128 - cinder flats.bmp"},
      {15, 15, 570, 800, "map133 - stonekeep.bmp"},
      {20, 20, 770, 770, "map248 - amber basin.bmp"},
      {20, 20, 212, 1025, "map129 - split ridge-small.bmp"},
      {20, 20, 770, 770, "map132 - The Hangars.bmp"},
  };
  const MapTableType table = DefaultMapTable();
  for (int i = 0; i < kMapCount; ++i) {
    const MapInfo& entry = table[static_cast<size_t>(i)];
    EXPECT_EQ(entry.fileName, expected[i].fileName) << i;
    EXPECT_EQ(entry.scaleX, expected[i].scaleX) << i;
    EXPECT_EQ(entry.scaleY, expected[i].scaleY) << i;
    EXPECT_EQ(entry.offsetX, expected[i].offsetX) << i;
    EXPECT_EQ(entry.offsetY, expected[i].offsetY) << i;
    EXPECT_EQ(entry.bitmap, nullptr) << i;
    // This ties kLevelForMapIndex back to MapIndexForLevel, so the two tables must stay inverse
    // for every index from 0 to kMapCount - 1.
    EXPECT_EQ(MapIndexForLevel(kLevelForMapIndex[i]), i);
  }
}

// Slot n is named "P" followed by n as one uppercase hex digit, so slots 10 to 15 are PA to PF;
// level and map index both start at -1.
TEST(ReplayStore, StartsWithDefaultNamesAndNoLevel) {
  const ReplayStore store;
  const std::array<std::string, kPlayerSlots> expected = {"P0", "P1", "P2", "P3", "P4", "P5",
                                                          "P6", "P7", "P8", "P9", "PA", "PB",
                                                          "PC", "PD", "PE", "PF"};
  EXPECT_EQ(store.PlayerNames, expected);
  EXPECT_EQ(store.LevelNo, -1);
  EXPECT_EQ(store.MapIndex, -1);
  EXPECT_TRUE(store.EventList.Empty());
}

// Entries 10 to 15 repeat entries 1 to 6, e.g. slot 10 is 0x0000FF like slot 1. The shared
// ReferenceTables must hold the same values as the default builder.
TEST(PlayerColours, StartWithTheFixedColoursAndRepeatOneToSixFromTen) {
  const std::array<Color, 16> expected = {
      0xFFFFFF, 0x0000FF, 0x00FFFF, 0xFF0000, 0xF0FBFF, 0x00FF00, 0xFFFF00, 0xC0C0C0,
      0x008000, 0x800080, 0x0000FF, 0x00FFFF, 0xFF0000, 0xF0FBFF, 0x00FF00, 0xFFFF00};
  EXPECT_EQ(DefaultPlayerColours(), expected);
  EXPECT_EQ(ReferenceTables().PlayerColours, expected);
}

// Sample n has time n, pid n mod 16 (within the 16 player slots) and eventCount n, so every stored
// sample tells which index it was appended at.
gameeventtype Sample(size_t n) {
  gameeventtype sample;
  sample.time = static_cast<float>(n);
  sample.pid = static_cast<int32_t>(n % 16);
  sample.eventCount = static_cast<int32_t>(n);
  return sample;
}

// Past two chunk boundaries, so a wrong chunk or offset shows as a wrong
// eventCount somewhere in the list.
TEST(SampleList, KeepsAppendOrderAcrossChunks) {
  SampleList list;
  // Two full chunks plus three samples spilling into a third.
  const size_t count = 2 * SampleList::kChunkSize + 3;
  for (size_t n = 0; n < count; ++n) list.Append(Sample(n));
  ASSERT_EQ(list.Count(), count);
  for (size_t n = 0; n < count; ++n) ASSERT_EQ(list[n].eventCount, static_cast<int32_t>(n)) << n;
  EXPECT_EQ(list.First().eventCount, 0);
  EXPECT_EQ(list.Last().eventCount, static_cast<int32_t>(count - 1));
  // Index kChunkSize is the first sample of the second chunk; checking pid there shows the fields
  // beside eventCount are copied as well.
  EXPECT_EQ(list[SampleList::kChunkSize].pid, static_cast<int32_t>(SampleList::kChunkSize % 16));
}

TEST(SampleList, ClearEmptiesTheListAndMarksANewGeneration) {
  SampleList list;
  for (size_t n = 0; n < SampleList::kChunkSize + 1; ++n) list.Append(Sample(n));
  // Generation must change on Clear even though the chunks are kept.
  const uint64_t before = list.Generation();
  list.Clear();
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_NE(list.Generation(), before);

  // After Clear the list restarts at index 0, so First and Last see only the new samples 7 and 8.
  list.Append(Sample(7));
  list.Append(Sample(8));
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.First().eventCount, 7);
  EXPECT_EQ(list.Last().eventCount, 8);
}

// A list filled again after Clear writes over the memory it had, so a new
// load faults in no fresh pages; ReleaseSpare keeps what holds samples.
TEST(SampleList, AfterClearTheNextSamplesReuseTheChunks) {
  SampleList list;
  for (size_t n = 0; n < 2 * SampleList::kChunkSize; ++n) list.Append(Sample(n));
  // These are the first slots of chunks one and two, taken before Clear so their addresses can be
  // compared after refilling.
  const gameeventtype* first = &list[0];
  const gameeventtype* second = &list[SampleList::kChunkSize];
  list.Clear();
  // Values shifted by 5 make the reused memory show new data: the last sample, index kChunkSize,
  // must read kChunkSize + 5.
  for (size_t n = 0; n < SampleList::kChunkSize + 1; ++n) list.Append(Sample(n + 5));
  EXPECT_EQ(&list[0], first);
  EXPECT_EQ(&list[SampleList::kChunkSize], second);
  // The second chunk holds one sample, so ReleaseSpare must keep it at the same address.
  list.ReleaseSpare();
  ASSERT_EQ(list.Count(), SampleList::kChunkSize + 1);
  EXPECT_EQ(&list[SampleList::kChunkSize], second);
  EXPECT_EQ(list.Last().eventCount, static_cast<int32_t>(SampleList::kChunkSize + 5));
}

}  // namespace
}  // namespace vhr

namespace vhr {
namespace {

// Chunks made ready on the prefetcher's thread hold what is appended like
// any other, whether the thread keeps ahead or the list outruns it, and
// whether it started at once or with the second chunk; the chunks it made
// and nobody took are freed with it (the sanitizer build tells a leak),
// even when it is ended part way through making one, or before any is taken.
TEST(ChunkPrefetcher, ChunksTakenFromItHoldTheSamplesAndTheRestAreFreed) {
  // Prefetchers built and destroyed with no list attached cover ending one before any chunk is
  // taken.
  for (const auto start : {PrefetchStart::kOnSecondChunk, PrefetchStart::kAtOnce}) {
    SCOPED_TRACE(start == PrefetchStart::kAtOnce ? "at once" : "on the second chunk");
    const ChunkPrefetcher unused(start);
  }
  // One, two and six chunks when started on the second chunk; one and six when started at once.
  for (const auto& [chunks, start] : {std::pair{size_t{1}, PrefetchStart::kOnSecondChunk},
                                      std::pair{size_t{2}, PrefetchStart::kOnSecondChunk},
                                      std::pair{size_t{6}, PrefetchStart::kOnSecondChunk},
                                      std::pair{size_t{1}, PrefetchStart::kAtOnce},
                                      std::pair{size_t{6}, PrefetchStart::kAtOnce}}) {
    SCOPED_TRACE(testing::Message()
                 << chunks << (start == PrefetchStart::kAtOnce ? " at once" : ""));
    ChunkPrefetcher prefetcher(start);
    SampleList list;
    list.SetPrefetcher(&prefetcher);
    const size_t count = chunks * SampleList::kChunkSize;
    for (size_t n = 0; n < count; ++n) list.Append(Sample(n));
    // The prefetcher is detached before the checks; Capacity equal to count then means the list
    // holds no chunk beyond those filled.
    list.SetPrefetcher(nullptr);
    ASSERT_EQ(list.Count(), count);
    EXPECT_EQ(list.Capacity(), count);
    for (size_t n = 0; n < count; ++n) ASSERT_EQ(list[n].eventCount, static_cast<int32_t>(n)) << n;
  }
}

}  // namespace
}  // namespace vhr
