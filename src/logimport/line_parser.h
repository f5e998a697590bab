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
#include "logimport/line_reader.h"
#include "logimport/load_messages.h"

namespace vhr {

struct ParserContext {
  ReplayStore& store;
  EventLogWriter& eventLog;
  LoadMessages& messages;
  LineReader& reader;  // a team chat message takes the line after it
  uint64_t fileSize = 0;
  std::function<void()> levelSelected;  // after each level number line
};

class LineParser {
 public:
  // Message texts and team-chat continuations keep at most this many
  // characters.
  static constexpr size_t kMaxMessageLength = 99;

  explicit LineParser(ParserContext context);
  LineParser(const LineParser&) = delete;  // holds pointers into itself
  LineParser& operator=(const LineParser&) = delete;

  // Takes a quicker way for a line of a head and a plain number, the bulk
  // of a log, with the result HandleAnyLine would give.
  void HandleLine(std::string_view line) {
    if (!HandleHeadAndNumber(line)) HandleAnyLine(line);
  }

  // The rules for any line.
  void HandleAnyLine(std::string_view line);

  // The sample being gathered; it starts with the values of a new load.
  const gameeventtype& Pending() const { return pending_; }

 private:
  bool HandleHeadAndNumber(std::string_view line);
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
  float scratch_ = 0;                         // shared by the keys that read through it
  std::array<float*, kSampleFields> fields_;  // of pending_, by SampleField
};

}  // namespace vhr
