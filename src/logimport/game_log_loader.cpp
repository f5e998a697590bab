#include "logimport/game_log_loader.h"

#include <optional>
#include <utility>

#include "logimport/block_pipeline.h"
#include "logimport/event_log_writer.h"
#include "logimport/file_source.h"
#include "logimport/level_select.h"
#include "logimport/line_parser.h"
#include "logimport/line_reader.h"
#include "logimport/load_messages.h"
#include "logimport/parsed_block.h"
#include "platform/c_locale.h"
#include "platform/convert.h"

namespace vhr {
namespace {

// Both times are floats; the difference is taken at full precision so that
// 0.1 and 0.3 read 0.200000010430813, as the first viewer showed them.
std::string TotalTimeText(const SampleList& samples) {
  if (samples.Empty()) return "0";
  return FloatToStr(static_cast<long double>(samples.Last().time) -
                    static_cast<long double>(samples.First().time));
}

// The chunks a cleared list kept for this load are given back at its end,
// however it ends, so memory follows the samples stored.
class ReleaseSpareAtEnd {
 public:
  explicit ReleaseSpareAtEnd(SampleList& samples) : samples_(samples) {}
  ~ReleaseSpareAtEnd() { samples_.ReleaseSpare(); }
  ReleaseSpareAtEnd(const ReleaseSpareAtEnd&) = delete;
  ReleaseSpareAtEnd& operator=(const ReleaseSpareAtEnd&) = delete;

 private:
  SampleList& samples_;
};

void BeginLoad(ReplayStore& store, EventLogWriter& eventLog) {
  store.EventLinePositions.clear();
  eventLog.Append("Open File");
}

// Everything a load's lines go to.
struct LoadTargets {
  ReplayStore& store;
  MapTableType& maps;
  LoadSink& sink;
  LoadMessages& messages;
  EventLogWriter& eventLog;
  uint64_t fileSize;
};

ParserContext ContextFor(const LoadTargets& to, LoadResult& result,
                         ContinuationReader nextContinuation) {
  return ParserContext{to.store, to.eventLog, to.messages, std::move(nextContinuation),
                       to.fileSize, [&to, &result] {
                         SelectLevelMap(to.store, to.maps, to.sink, result.mapFailures);
                       }};
}

// A cancelled load ends like the end of the file, with what was read.
void EndLoad(const LoadTargets& to, LoadResult& result) {
  result.cancelled = to.messages.Cancelled();
  to.eventLog.Append("Entries:");
  to.eventLog.Append(std::to_string(to.store.EventList.Count()));
  to.eventLog.Append("Closing");
  result.totalText = TotalTimeText(to.store.EventList);
}

LoadResult ReadAllLines(LineReader& reader, const LoadTargets& to) {
  LoadResult result;
  result.opened = true;
  LineParser parser(ContextFor(to, result, [&reader](size_t maxLength) {
    return reader.NextContinuation(maxLength);
  }));
  std::string_view line;
  while (!to.messages.Cancelled() && reader.NextLine(line)) {
    parser.HandleLine(line, reader.BytesConsumed());
  }
  EndLoad(to, result);
  return result;
}

// Takes the parts of a log, read on the pipeline's threads, to the parser
// in order, as ReadAllLines takes the lines of one reader: the same sink
// calls in the same order. Before each block read, the platform's messages
// are let through, as a paced source lets them through.
class PartsToParser {
 public:
  PartsToParser(const LoadTargets& to, LoadResult& result)
      : to_(to), parser_(ContextFor(to, result, [this](size_t) { return continuation_; })) {}

  // The first part's messages were let through before the pipeline read it.
  void ReadAll(BlockPipeline& pipeline) {
    for (bool first = true;; first = false) {
      BlockPipeline::Part& part = pipeline.Next();
      if (!first) to_.messages.Process(LoadProgress{part.servedBefore, to_.fileSize});
      if (!to_.messages.Cancelled()) TakePart(part);
      // A part kept after a cancel leaves no room for a further read.
      if (part.last || to_.messages.Cancelled()) break;
      pipeline.Release(part);
    }
    // The log ended, or was cancelled, before a team chat message's next
    // line: the message is written without one.
    if (waiting_) HandleWaiting({});
  }

 private:
  // A team chat message whose continuation lies in a later part.
  struct Waiting {
    std::string text;
    KeySet keys;
  };

  void TakePart(const BlockPipeline::Part& part) {
    const ParsedBlock* parsed = &part.parsed;
    if (waiting_) {
      // The part was read as if its first line were a line of its own: it
      // is read again here, taking that line as the continuation.
      ParseBlock(part.Bytes(), part.start, true, reread_);
      parsed = &reread_;
      if (reread_.firstContinuationSize == 0) return;  // no line here at all
      HandleWaiting(part.Bytes().substr(reread_.firstContinuationBegin,
                                        reread_.firstContinuationSize));
    }
    TakeLines(part, *parsed);
  }

  void TakeLines(const BlockPipeline::Part& part, const ParsedBlock& parsed) {
    const std::string_view bytes = part.Bytes();
    size_t other = 0;
    for (size_t i = 0; i < parsed.lines.size() && !to_.messages.Cancelled(); ++i) {
      const ParsedBlock::Line& line = parsed.lines[i];
      const uint64_t consumed = part.offset + line.end;
      if (line.head != nullptr) {
        parser_.HandleHeadAndNumber({line.head, line.value}, consumed);
        continue;
      }
      const ParsedBlock::OtherLine& o = parsed.others[other++];
      const std::string_view text = bytes.substr(o.begin, o.size);
      if (parsed.continuationPending && i + 1 == parsed.lines.size()) {
        waiting_ = Waiting{std::string(text), o.keys};
        continue;
      }
      continuation_ = bytes.substr(o.continuationBegin, o.continuationSize);
      parser_.HandleAnyLine(text, o.keys, consumed);
    }
  }

  void HandleWaiting(std::string_view continuation) {
    continuation_ = continuation;
    // A message line lets no messages through, so its progress is unused.
    parser_.HandleAnyLine(waiting_->text, waiting_->keys, 0);
    waiting_.reset();
  }

  const LoadTargets& to_;
  std::string_view continuation_;
  LineParser parser_;
  std::optional<Waiting> waiting_;
  ParsedBlock reread_;
};

}  // namespace

LoadResult LoadGameLog(const std::string& path, ReplayStore& store, MapTableType& maps,
                       LoadSink& sink) {
  // A file that did not open fails its first read with the reason.
  FileByteSource file(path);
  return LoadGameLogFromSource(file, file.Size(), store, maps, sink);
}

LoadResult LoadGameLogFromSource(ByteSource& source, uint64_t size, ReplayStore& store,
                                 MapTableType& maps, LoadSink& sink) {
  const ReleaseSpareAtEnd releaseSpare(store.EventList);
  const ScopedCLocale numbersWithAPoint;
  EventLogWriter eventLog(sink);
  BeginLoad(store, eventLog);
  LoadMessages messages(sink);
  const LoadTargets to{store, maps, sink, messages, eventLog, size};
  LoadResult result;
  // Messages are let through before every block read, the first included;
  // a cancel there reads nothing.
  messages.Process(LoadProgress{0, size});
  if (!messages.Cancelled()) {
    BlockPipeline pipeline(source);  // reads the first block, so a directory fails here
    if (std::string error = pipeline.FirstReadError(); !error.empty()) {
      eventLog.Append("Error Opening File");
      LoadResult failed;
      failed.openError = std::move(error);
      return failed;
    }
    result.opened = true;
    PartsToParser(to, result).ReadAll(pipeline);
  }
  result.opened = true;
  EndLoad(to, result);
  // A failure further on ends the load like the end of the file, but the
  // caller must not take what was read for the whole log. The pipeline's
  // threads have ended: the source is the caller's alone again.
  result.readError = source.Error();
  return result;
}

LoadResult LoadGameLogFromBytes(std::string_view bytes, ReplayStore& store, MapTableType& maps,
                                LoadSink& sink) {
  const ReleaseSpareAtEnd releaseSpare(store.EventList);
  const ScopedCLocale numbersWithAPoint;
  EventLogWriter eventLog(sink);
  BeginLoad(store, eventLog);
  LoadMessages messages(sink);
  LineReader reader(bytes);
  return ReadAllLines(reader, LoadTargets{store, maps, sink, messages, eventLog, bytes.size()});
}

}  // namespace vhr
