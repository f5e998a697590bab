#include "logimport/line_parser.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "logimport/number_scan.h"
#include "platform/truncate.h"

namespace vhr {
namespace {

// A sample at this height is the game's marker for "not in the world".
constexpr float kNoHeight = -100000.0f;

constexpr size_t ColumnOf(LineKey key) {
  return InfoOf(key).valueColumn;
}

constexpr std::string_view kTeamChatMark = "From Team member";
constexpr std::string_view kJoinedMark = " has joined the game";
constexpr std::string_view kLevelNameEnd = "MultiplayType";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text from column on; empty when the line is shorter, so nothing of an
// earlier line can ever be read.
std::string_view From(std::string_view line, size_t column) {
  return column < line.size() ? line.substr(column) : std::string_view();
}

bool ReadFloatAt(std::string_view line, size_t column, float& value) {
  return ScanFloatAt(line, column, value);
}

std::string_view CutTo(std::string_view text, size_t length) {
  return text.substr(0, length);
}

bool CanCommit(const gameeventtype& s) {
  // Written so that a height that is not a number never commits.
  return s.pid != -1 && (s.y < kNoHeight || s.y > kNoHeight);
}

void SetFlag(gameeventtype& s, uint8_t bit) {
  s.flags = static_cast<uint8_t>(s.flags | bit);
}
void ClearFlag(gameeventtype& s, uint8_t bit) {
  s.flags = static_cast<uint8_t>(s.flags & ~bit);
}

}  // namespace

LineParser::LineParser(ParserContext context)
    : ctx_(std::move(context)), fields_{&pending_.x,       &pending_.y,       &pending_.z,
                                        &pending_.dir.x,   &pending_.dir.y,   &pending_.dir.z,
                                        &pending_.up.x,    &pending_.up.y,    &pending_.up.z,
                                        &pending_.right.x, &pending_.right.y, &pending_.right.z} {}

void LineParser::HandleAnyLine(std::string_view line) {
  const KeySet keys = FindKeys(line);
  if ((keys & kFirstChain) != 0) {
    HandleFirstChain(FirstOf(keys, kFirstChain), line);
    return;
  }
  HandleFixedColumns(keys, line);
  if ((keys & kStateChain) != 0) {
    HandleStateKey(FirstOf(keys, kStateChain), line);
  } else {
    ProcessMessages();
  }
}

// What HandleAnyLine does with such a line: a position or axis line sets
// its field (a numbered position sets its player first, and commits after
// its Z value) and, as no state key follows, lets the platform process
// messages.
bool LineParser::HandleHeadAndNumber(std::string_view line) {
  const auto [head, value] = ReadHeadAndNumber(line);
  if (head == nullptr) return false;
  switch (head->kind) {
    case HeadKind::kKey:
      HandleKeyAndNumber(head->key, value);
      return true;
    case HeadKind::kNumberedPosition:
      pending_.pid = head->player;
      *fields_[static_cast<size_t>(head->field)] = value;
      if (head->field == SampleField::kZ) CommitIfPlayerKnown(false);
      break;
    case HeadKind::kPosition:
    case HeadKind::kAxis:
      *fields_[static_cast<size_t>(head->field)] = value;
      break;
  }
  ProcessMessages();
  return true;
}

// A line that is one key and its value: the key's own step alone.
void LineParser::HandleKeyAndNumber(LineKey key, float value) {
  if (key == LineKey::kTime) {
    pending_.time = value;
    return;
  }
  scratch_ = value;
  if (key != LineKey::kPlayerNumber) return ApplyScratch(key);
  SetPlayerNumber(true);
  ProcessMessages();
}

void LineParser::HandleFirstChain(LineKey key, std::string_view line) {
  switch (key) {
    case LineKey::kLevelName:
      return HandleLevelName(line);
    case LineKey::kLevelNumber:
      return HandleLevelNumber(line);
    case LineKey::kTime:
      return HandleTime(line);
    case LineKey::kMessage: {
      const size_t colon = line.find(':');
      return HandleMessage(colon == std::string_view::npos ? line : line.substr(colon + 1));
    }
    case LineKey::kBriefing:
      return HandleMessage(From(line, ColumnOf(LineKey::kBriefing)));
    case LineKey::kBlueReturned:
      return HandleFlagAnnouncement("Replay: Blue Team Returned their Flag");
    case LineKey::kRedReturned:
      return HandleFlagAnnouncement("Replay: Red Team Returned their Flag");
    case LineKey::kBlueCaptured:
      return HandleFlagAnnouncement("Replay: Blue Team Captured the Flag");
    case LineKey::kRedCaptured:
      return HandleFlagAnnouncement("Replay: Red Team Captured the Flag");
    case LineKey::kRedStole:
      return HandleFlagAnnouncement("Replay: Red Team has stolen the Flag");
    case LineKey::kBlueStole:
      return HandleFlagAnnouncement("Replay: Blue Team has stolen the Flag");
    default:
      return;
  }
}

// Position and orientation lines are known by "?..:" at columns 0 to 3; the
// player number line may come with them and must see the position as it was
// before an unnumbered position of the same line.
void LineParser::HandleFixedColumns(KeySet keys, std::string_view line) {
  const bool keyed = line.size() > 3 && line[3] == ':';
  if (keyed && line[0] == 'P' && IsDigit(line[1])) {
    pending_.pid = line[1] - '0';
    SetPosition(line[2], line);
    if (line[2] == 'Z') CommitIfPlayerKnown(false);
  }
  if ((keys & Bit(LineKey::kPlayerNumber)) != 0) HandlePlayerNumber(line);
  if (!keyed) return;
  if (line[0] == 'P' && line[1] == '_') {
    SetPosition(line[2], line);
  } else if (line[0] == 'O') {
    if (line[1] == 'D') SetAxis(pending_.dir, line);
    if (line[1] == 'U') SetAxis(pending_.up, line);
    if (line[1] == 'R') SetAxis(pending_.right, line);
  }
}

void LineParser::HandlePlayerNumber(std::string_view line) {
  SetPlayerNumber(ReadScratch(line, ColumnOf(LineKey::kPlayerNumber)));
}

void LineParser::SetPlayerNumber(bool read) {
  CommitIfPlayerKnown(true);
  // An unreadable or impossible number must not leave the next block
  // under the previous player's id.
  pending_.pid = read && TruncFitsInt(scratch_) ? TruncToInt(scratch_) : -1;
}

void LineParser::HandleStateKey(LineKey key, std::string_view line) {
  if (key == LineKey::kHasFlag) return SetFlag(pending_, HasFlag);
  if (ReadScratch(line, ColumnOf(key))) ApplyScratch(key);
}

// What a state key does with the value just read into the scratch value.
void LineParser::ApplyScratch(LineKey key) {
  switch (key) {
    case LineKey::kTeam:
      if (scratch_ < 0 || scratch_ > 0) {
        SetFlag(pending_, BlueTeam);
      } else {
        ClearFlag(pending_, BlueTeam);
      }
      return;
    case LineKey::kHealth:
      pending_.health = TruncToInt(scratch_);
      return;
    case LineKey::kVehicle:
      pending_.vehicle = TruncToInt(scratch_);
      return;
    case LineKey::kFuel:
      pending_.fuel = scratch_;
      return;
    case LineKey::kArmour:
      pending_.armour = scratch_;
      return;
    case LineKey::kAmmo:
      pending_.ammo = TruncToInt(scratch_);
      return;
    case LineKey::kBombs:
      pending_.bombs = TruncToInt(scratch_);
      return;
    case LineKey::kGas:
      pending_.gas = TruncToInt(scratch_);
      return;
    default:
      return;
  }
}

void LineParser::HandleLevelName(std::string_view line) {
  ctx_.eventLog.Append("Level Name:");
  const size_t column = ColumnOf(LineKey::kLevelName);
  std::string_view name = From(line, column);
  const size_t end = line.find(kLevelNameEnd);
  // An end marker before the name's column cannot shorten the name.
  if (end != std::string_view::npos && end >= column) name = line.substr(column, end - column);
  ctx_.eventLog.Append(std::string(name));
}

void LineParser::HandleLevelNumber(std::string_view line) {
  ctx_.eventLog.Append("Level No:");
  uint32_t level = 0;
  const std::string_view text = From(line, ColumnOf(LineKey::kLevelNumber));
  if (!text.empty() && ScanUnsigned(text, level)) {
    ctx_.store.LevelNo = static_cast<int32_t>(level);
  }
  ctx_.eventLog.Append(std::to_string(ctx_.store.LevelNo));
  if (ctx_.levelSelected) ctx_.levelSelected();
}

void LineParser::HandleTime(std::string_view line) {
  if (line.starts_with(InfoOf(LineKey::kTime).text)) {
    ReadFloatAt(line, ColumnOf(LineKey::kTime), pending_.time);
  }
}

void LineParser::HandleMessage(std::string_view text) {
  std::string message(CutTo(text, kMaxMessageLength));
  std::string eventLine = EventLinePrefix() + message;
  if (message.find(kTeamChatMark) != std::string::npos) {
    message.assign(ctx_.reader.NextContinuation(kMaxMessageLength));
    eventLine += " '";
    eventLine += message;
    eventLine += "'";
  }
  WriteEventLine(eventLine);
  StoreJoinName(message);
}

void LineParser::HandleFlagAnnouncement(const char* sentence) {
  WriteEventLine(EventLinePrefix() + sentence);
}

void LineParser::SetPosition(char axis, std::string_view line) {
  if (axis == 'X') ReadFloatAt(line, kFixedValueColumn, pending_.x);
  if (axis == 'Y') ReadFloatAt(line, kFixedValueColumn, pending_.y);
  if (axis == 'Z') ReadFloatAt(line, kFixedValueColumn, pending_.z);
}

void LineParser::SetAxis(Vec3f& axis, std::string_view line) {
  if (line[2] == 'X') ReadFloatAt(line, kFixedValueColumn, axis.x);
  if (line[2] == 'Y') ReadFloatAt(line, kFixedValueColumn, axis.y);
  if (line[2] == 'Z') ReadFloatAt(line, kFixedValueColumn, axis.z);
}

std::string LineParser::EventLinePrefix() {
  ++pending_.eventCount;
  // Wide enough for any event number and for the longest float in "%f".
  std::array<char, 96> prefix;
  std::snprintf(prefix.data(), prefix.size(), "#%4u (%-.1fsecs) ",
                static_cast<unsigned>(pending_.eventCount), static_cast<double>(pending_.time));
  return prefix.data();
}

void LineParser::WriteEventLine(const std::string& text) {
  ctx_.store.EventLinePositions.push_back(ctx_.eventLog.Append(text));
}

void LineParser::StoreJoinName(std::string_view messageText) {
  const size_t end = messageText.find(kJoinedMark);
  if (end == std::string_view::npos || pending_.pid == -1) return;
  // A joining player is announced while the previous id is still current.
  const int64_t slot = int64_t{pending_.pid} + 1;
  if (slot < 0 || slot >= kPlayerSlots) return;
  ctx_.store.PlayerNames[static_cast<size_t>(slot)] = std::string(messageText.substr(0, end));
}

void LineParser::CommitIfPlayerKnown(bool reset) {
  if (!CanCommit(pending_)) return;
  ctx_.store.EventList.Append(pending_);
  if (!reset) return;
  pending_.vehicle = -1;
  ClearFlag(pending_, HasFlag);
  pending_.fuel = 0;
}

bool LineParser::ReadScratch(std::string_view line, size_t column) {
  return ReadFloatAt(line, column, scratch_);
}

void LineParser::ProcessMessages() {
  ctx_.messages.ProcessAfterLine(ctx_.reader, ctx_.fileSize);
}

}  // namespace vhr
