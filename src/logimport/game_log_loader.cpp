#include "logimport/game_log_loader.h"

#include <optional>
#include <system_error>
#include <utility>

#include "data/chunk_memory.h"
#include "data/chunk_prefetcher.h"
#include "logimport/event_log_writer.h"
#include "logimport/file_source.h"
#include "logimport/level_select.h"
#include "logimport/line_parser.h"
#include "logimport/line_reader.h"
#include "logimport/load_messages.h"
#include "logimport/read_ahead_source.h"
#include "platform/c_locale.h"
#include "platform/convert.h"

namespace vhr {
namespace {

// Below this, a load is over before a thread would pay for itself.
constexpr uint64_t kReadAheadFrom = 4 * LineReader::kBlockSize;
// From this size on, a log nearly always holds more samples than one chunk
// takes: a list without chunks of an earlier load to fill first has its
// chunks made ready from the start.
constexpr uint64_t kPrefetchAtOnceFrom = 8 * kChunkBytes;

PrefetchStart PrefetchStartFor(const SampleList& samples, uint64_t logBytes) {
  const bool longLog = logBytes >= kPrefetchAtOnceFrom;
  return longLog && samples.Capacity() == 0 ? PrefetchStart::kAtOnce
                                            : PrefetchStart::kOnSecondChunk;
}

// Both times are floats; the difference is taken at full precision so that
// 0.1 and 0.3 read 0.200000010430813, as the first viewer showed them.
std::string TotalTimeText(const SampleList& samples) {
  if (samples.Empty()) return "0";
  return FloatToStr(static_cast<long double>(samples.Last().time) -
                    static_cast<long double>(samples.First().time));
}

// While the load runs, the list's new chunks are made ready on a thread of
// their own. The chunks a cleared list kept for this load are given back at
// its end, however it ends, so memory follows the samples stored.
class ChunksForTheLoad {
 public:
  ChunksForTheLoad(SampleList& samples, uint64_t logBytes)
      : samples_(samples), prefetcher_(PrefetchStartFor(samples, logBytes)) {
    samples_.SetPrefetcher(&prefetcher_);
  }
  ~ChunksForTheLoad() {
    samples_.SetPrefetcher(nullptr);
    samples_.ReleaseSpare();
  }
  ChunksForTheLoad(const ChunksForTheLoad&) = delete;
  ChunksForTheLoad& operator=(const ChunksForTheLoad&) = delete;

 private:
  SampleList& samples_;
  ChunkPrefetcher prefetcher_;
};

static_assert(ReadAheadByteSource::kBlocks * LineReader::kBlockSize == kLargePageBytes,
              "the read-ahead blocks fill one large page");

// The thread only saves time: where the system makes no further thread (a
// limit on processes), the lines' own thread reads the file.
void ReadAheadIfAThreadCanBeMade(std::optional<ReadAheadByteSource>& ahead, ByteSource& source) {
  try {
    ahead.emplace(source, LineReader::kBlockSize);
  } catch (const std::system_error&) {
    // ahead stays empty.
  }
}

void BeginLoad(ReplayStore& store, EventLogWriter& eventLog) {
  store.EventLinePositions.clear();
  eventLog.Append("Open File");
}

LoadResult ReadAllLines(LineReader& reader, uint64_t fileSize, ReplayStore& store,
                        MapTableType& maps, LoadSink& sink, LoadMessages& messages,
                        EventLogWriter& eventLog) {
  LoadResult result;
  result.opened = true;
  LineParser parser(ParserContext{store, eventLog, messages, reader, fileSize,
                                  [&] { SelectLevelMap(store, maps, sink, result.mapFailures); }});
  std::string_view line;
  while (!messages.Cancelled() && reader.NextLine(line)) {
    // A cancel in the block read that this line needed ends the input
    // there: the line ran on into bytes never read, and is not taken for
    // a shorter line of its own.
    if (messages.Cancelled()) break;
    parser.HandleLine(line);
  }
  // A cancelled load ends like the end of the file, with what was read.
  result.cancelled = messages.Cancelled();
  eventLog.Append("Entries:");
  eventLog.Append(std::to_string(store.EventList.Count()));
  eventLog.Append("Closing");
  result.totalText = TotalTimeText(store.EventList);
  return result;
}

}  // namespace

LoadResult LoadGameLog(const std::string& path, ReplayStore& store, MapTableType& maps,
                       LoadSink& sink) {
  // A file that did not open fails its first read with the reason.
  FileByteSource file(path);
  return LoadGameLogFromSource(file, file.Size(), store, maps, sink);
}

LoadResult LoadGameLogFromSource(ByteSource& source, uint64_t size, ReplayStore& store,
                                 MapTableType& maps, LoadSink& sink) {
  const ChunksForTheLoad chunks(store.EventList, size);
  const ScopedCLocale numbersWithAPoint;
  EventLogWriter eventLog(sink);
  BeginLoad(store, eventLog);
  LoadMessages messages(sink);
  // A long file is read a block ahead; a pipe (its size unknown) or a short
  // file as the lines need it.
  std::optional<ReadAheadByteSource> ahead;
  if (size >= kReadAheadFrom) ReadAheadIfAThreadCanBeMade(ahead, source);
  ByteSource& input = ahead ? static_cast<ByteSource&>(*ahead) : source;
  PacedByteSource paced(input, size, messages);
  LineReader reader(paced);  // reads the first block, so a directory fails here
  if (std::string error = input.Error(); !error.empty()) {
    eventLog.Append("Error Opening File");
    LoadResult failed;
    failed.openError = std::move(error);
    return failed;
  }
  LoadResult result = ReadAllLines(reader, size, store, maps, sink, messages, eventLog);
  // A failure further on ends the load like the end of the file, but the
  // caller must not take what was read for the whole log.
  result.readError = input.Error();
  return result;
}

LoadResult LoadGameLogFromBytes(std::string_view bytes, ReplayStore& store, MapTableType& maps,
                                LoadSink& sink) {
  const ChunksForTheLoad chunks(store.EventList, bytes.size());
  const ScopedCLocale numbersWithAPoint;
  EventLogWriter eventLog(sink);
  BeginLoad(store, eventLog);
  LoadMessages messages(sink);
  LineReader reader(bytes);
  return ReadAllLines(reader, bytes.size(), store, maps, sink, messages, eventLog);
}

}  // namespace vhr
