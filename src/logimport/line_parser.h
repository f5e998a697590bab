// Turns the lines of a game log into samples, numbered event lines, player
// names and the level number.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/gameeventtype.h"
#include "data/replay_store.h"
#include "logimport/event_log_writer.h"
#include "logimport/line_heads.h"
#include "logimport/line_keys.h"
#include "logimport/load_messages.h"

namespace vhr {

// The line after a team chat message, cut at the given length: the message
// takes it whole; empty when the input holds no further line.
using ContinuationReader = std::function<std::string_view(size_t maxLength)>;

struct ParserContext {
  ReplayStore& store;
  EventLogWriter& eventLog;
  LoadMessages& messages;
  ContinuationReader nextContinuation;
  uint64_t fileSize = 0;
  std::function<void()> levelSelected;  // after each level number line
};

// Whether handling this line takes the line after it as a team chat
// message's continuation; keys are the line's (FindKeys). The lines of a
// head and a number never do. Lets a reader that splits a log into parts
// know which lines are not lines of their own.
bool TakesContinuation(std::string_view line, KeySet keys);

class LineParser {
 public:
  // Message texts and team-chat continuations keep at most this many
  // characters.
  static constexpr size_t kMaxMessageLength = 99;

  explicit LineParser(ParserContext context);
  LineParser(const LineParser&) = delete;  // holds pointers into itself
  LineParser& operator=(const LineParser&) = delete;

  // Takes a quicker way for a line of a head and a plain number, the bulk
  // of a log, with the result HandleAnyLine would give. bytesConsumed is
  // how far the input has been read, this line included: the progress
  // shown while messages are processed.
  void HandleLine(std::string_view line, uint64_t bytesConsumed) {
    bytesConsumed_ = bytesConsumed;
    const HeadAndNumber read = ReadHeadAndNumber(line);
    if (read.head != nullptr) {
      HandleHeadAndNumber(read);
    } else {
      HandleAnyLine(line, FindKeys(line));
    }
  }

  // The same for a line already read as a head and a number.
  void HandleHeadAndNumber(const HeadAndNumber& read, uint64_t bytesConsumed) {
    bytesConsumed_ = bytesConsumed;
    HandleHeadAndNumber(read);
  }

  // The rules for any line; keys are the line's (FindKeys).
  void HandleAnyLine(std::string_view line, KeySet keys, uint64_t bytesConsumed) {
    bytesConsumed_ = bytesConsumed;
    HandleAnyLine(line, keys);
  }
  void HandleAnyLine(std::string_view line) { HandleAnyLine(line, FindKeys(line)); }

  // The sample being gathered; it starts with the values of a new load.
  const gameeventtype& Pending() const { return pending_; }

 private:
  void HandleHeadAndNumber(const HeadAndNumber& read);
  void HandleAnyLine(std::string_view line, KeySet keys);
  void HandleKeyAndNumber(LineKey key, float value);
  void HandleFirstChain(LineKey key, std::string_view line);
  void HandleFixedColumns(KeySet keys, std::string_view line);
  void HandlePlayerNumber(std::string_view line);
  void HandleStateKey(LineKey key, std::string_view line);
  void ApplyScratch(LineKey key);
  void SetPlayerNumber(bool read);

  void HandleLevelName(std::string_view line);
  void HandleLevelNumber(std::string_view line);
  void HandleTime(std::string_view line);
  void HandleMessage(std::string_view text);
  void HandleFlagAnnouncement(const char* sentence);
  void SetPosition(char axis, std::string_view line);
  void SetAxis(Vec3f& axis, std::string_view line);

  void WriteEventLine(const std::string& text);
  std::string EventLinePrefix();
  void StoreJoinName(std::string_view messageText);
  void CommitIfPlayerKnown(bool reset);
  bool ReadScratch(std::string_view line, size_t column);
  void ProcessMessages();

  ParserContext ctx_;
  gameeventtype pending_;
  uint64_t bytesConsumed_ = 0;
  float scratch_ = 0;                         // shared by the keys that read through it
  std::array<float*, kSampleFields> fields_;  // of pending_, by SampleField
};

}  // namespace vhr
