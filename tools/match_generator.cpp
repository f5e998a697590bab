#include "tools/match_generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/match_simulation.h"

namespace vhr::tools {
namespace {

// A Latin-1 name among them, as old logs have.
constexpr std::string_view kNames[] = {
    "Ann",  "Bjorn", "Chen",  "Dario", "Eve",    "Farid",  "Greta", "Hugo",
    "Ines", "Jonas", "Kasia", "Lars",  "Mei",    "Nils",   "Olga",  "Pia",
    "Rosa", "Sven",  "Tariq", "Ulla",  "Zo\xE9", "Viktor", "Quinn", "Wanda",
};

constexpr std::string_view kChat[] = {
    "Go for their flag",
    "Need a pilot at base",
    "Tank coming from the north",
    "Cover me",
    "Anyone got fuel?",
    "Bomber overhead, take cover",
    "Their carrier went east",
    "Defend the base!",
    "On my way",
    "Heli down near the river",
};

constexpr std::string_view kBriefings[] = {
    "Capture the enemy flag and bring it home",
    "Hold the ridge until reinforcements arrive",
    "Enemy air power rising; man the turrets",
    "Fuel depots are low, bring vehicles back to base",
};

// Engine chatter that no key matches; a tab splits one of them in two.
constexpr std::string_view kNoise[] = {
    "Net: ping 48 ms, 0 packets lost", "Texture stream loaded 12 tiles",
    "AI path rebuilt for sector 7",    "Sound channel 5 reused",
    "Physics step took 3 substeps",    "Render\tframe skipped",
    "Config {detail=2} applied",       "Warning: object 1182 has no shadow mesh",
};

std::string_view LevelName(int level) {
  switch (level) {
    case 128:
      return "Cinder Flats";
    case 133:
      return "Stonekeep";
    case 248:
      return "Amber Basin";
    case 129:
      return "Split Ridge";
    case 132:
      return "The Hangars";
    default:
      return "Custom Level";
  }
}

// The game's dialog cues for flag happenings, by the carrier's team. Their
// letters follow no single rule, so each is spelt out.
std::string_view FlagCue(const FlagEvent& event) {
  const bool red = event.carrierTeam == kRedTeam;
  switch (event.what) {
    case FlagHappening::kStolen:
      return red ? "sbrhas" : "srbhas";
    case FlagHappening::kCaptured:
      return red ? "srbcaptu" : "sbrcaptu";
    case FlagHappening::kReturned:
      return red ? "sbrlost" : "srblost";
  }
  return "";
}

template <typename T, size_t N>
const T& Pick(Rng& rng, const T (&pool)[N]) {
  return pool[static_cast<size_t>(rng.Below(static_cast<int>(N)))];
}

// Numbered position lines have one digit for the player.
constexpr int kNumberedPlayers = 10;

constexpr size_t kFlushBytes = size_t{64} * 1024;

class LogWriter {
 public:
  explicit LogWriter(std::ostream& out) : out_(out) {}
  ~LogWriter() { Flush(); }

  template <typename... Args>
  void Line(fmt::format_string<Args...> format, Args&&... args) {
    fmt::format_to(std::back_inserter(buffer_), format, std::forward<Args>(args)...);
    buffer_.append(std::string_view("\r\n"));
    if (buffer_.size() >= kFlushBytes) Flush();
  }

  void Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    written_ += buffer_.size();
    buffer_.clear();
  }

  uint64_t BytesWritten() const { return written_ + buffer_.size(); }

 private:
  std::ostream& out_;
  fmt::memory_buffer buffer_;
  uint64_t written_ = 0;
};

// Lines of the engine's own with changing numbers, for logs made mostly of
// lines that no key matches. Some come close to a key text ("Timer", "Gas
// cloud", "Setting texture"); one has a tab, one braces, one a Latin-1
// letter, one is long. The numbers are drawn before the line is written:
// the order in which a call's arguments are evaluated is not fixed, and the
// same seed must give the same bytes everywhere.
void WriteChatterLine(Rng& rng, LogWriter& log) {
  const int kind = rng.Below(12);
  const int a = rng.Below(5000);
  const int b = rng.Below(5000);
  const double x = rng.Range(-4000, 4000);
  switch (kind) {
    case 0:
      return log.Line("Net: ping {} ms, {} packets lost", 20 + a % 180, b % 4);
    case 1:
      return log.Line("Texture stream loaded {} tiles in {:.2f} ms", a % 64, std::abs(x) / 400);
    case 2:
      return log.Line("Timer {} fired {:.3f} ms late", a % 32, std::abs(x) / 1000);
    case 3:
      return log.Line("AI path rebuilt for sector {} ({} nodes)", a % 40, b % 900);
    case 4:
      return log.Line("Gas cloud {} faded at {:.1f}, {:.1f}", a % 20, x, (b - 2500) * 1.6);
    case 5:
      return log.Line("Setting texture quality to {}", a % 4);
    case 6:
      return log.Line("Physics\tstep took {} substeps", 1 + a % 6);
    case 7:
      return log.Line("Script heap {{used={} KiB, free={} KiB}}", a, b);
    case 8:
      return log.Line("Sound: voice 'R\xE9gis' channel {} reused", a % 16);
    case 9:
      return log.Line("Snapshot {} sent to {} clients, {} bytes", a * 20 + b % 20, 1 + a % 16,
                      200 + b % 1400);
    case 10:
      return log.Line(
          "Warning: object {} has no shadow mesh; falling back to the blob shadow for LOD {} "
          "of model group {} at distance {:.1f}",
          a, b % 4, b % 300, std::abs(x) / 4);
    default:
      return log.Line("HUD widget {} laid out in {} us", a % 60, b % 400);
  }
}

struct Axes {
  double dir[3];
  double up[3];
  double right[3];
};

Axes AxesOf(const PlayerState& player) {
  const double ch = std::cos(player.heading);
  const double sh = std::sin(player.heading);
  const double cp = std::cos(player.pitch);
  const double sp = std::sin(player.pitch);
  // right = dir x up, which is +z for the start pose (dir +x, up +y).
  return {{ch * cp, sp, sh * cp}, {-ch * sp, cp, -sh * sp}, {-sh, 0, ch}};
}

// More would be a log of chatter with a match somewhere in it.
constexpr double kMaxChatter = 1000;

void ValidateOptions(const MatchOptions& options) {
  const int maxPlayers = options.format == LogFormat::kNumbered ? kNumberedPlayers : 16;
  if (options.players < 1 || options.players > maxPlayers) {
    throw std::invalid_argument(fmt::format("players must be 1 to {} in this format", maxPlayers));
  }
  if (!(options.interval >= 0.01)) throw std::invalid_argument("interval must be at least 0.01");
  if (options.sizeBytes == 0 && !(options.seconds > 0)) {
    throw std::invalid_argument("seconds must be above 0");
  }
  if (options.level < 0) throw std::invalid_argument("level must not be negative");
  if (!(options.chatter >= 0 && options.chatter <= kMaxChatter)) {
    throw std::invalid_argument(fmt::format("chatter must be 0 to {}", kMaxChatter));
  }
}

class MatchWriter {
 public:
  MatchWriter(const MatchOptions& options, std::ostream& out)
      : options_(options),
        rng_(options.seed),
        log_(out),
        startTime_(rng_.Range(2, 7)),
        now_(startTime_),
        simulation_(options.players, options.level, startTime_, rng_),
        announced_(static_cast<size_t>(options.players), false) {
    ChooseNames();
  }

  uint64_t Run() {
    WriteHeader();
    nextBriefing_ = now_;
    while (!Done()) {
      WriteFrame();
      now_ += options_.interval * rng_.Range(0.98, 1.02);
      simulation_.Step(now_, flagEvents_);
    }
    log_.Flush();
    return log_.BytesWritten();
  }

 private:
  bool Done() const {
    if (options_.sizeBytes > 0) return log_.BytesWritten() >= options_.sizeBytes;
    return now_ >= startTime_ + options_.seconds;
  }

  void ChooseNames() {
    std::vector<std::string_view> pool(std::begin(kNames), std::end(kNames));
    for (size_t i = pool.size() - 1; i > 0; --i) {  // Fisher-Yates on our own draws
      std::swap(pool[i], pool[static_cast<size_t>(rng_.Below(static_cast<int>(i + 1)))]);
    }
    // cppcheck-suppress danglingLifetime ; the views point into kNames, not into pool
    names_.assign(pool.begin(), pool.begin() + options_.players);
  }

  void WriteHeader() {
    log_.Line("Vorhelm multiplayer session log");
    log_.Line("Renderer: 1024x768 32bpp, 3 texture units");
    log_.Line("Loading level scripts");
    // The level name stands at column 26 and ends where MultiplayType begins.
    log_.Line("GotMultiplayerInfo Level: {} MultiplayType: CTF", LevelName(options_.level));
    // The level number stands at column 19.
    log_.Line("SetScriptPath Level{}\\Scripts\\", options_.level);
    log_.Line("Sound channel 0 reserved");
  }

  void WriteFrame() {
    log_.Line("time:{:.3f}", now_);
    for (const FlagEvent& event : flagEvents_) {
      log_.Line("Dialog XANPlayDLG({}) queued", FlagCue(event));
    }
    flagEvents_.clear();
    WriteTalk();
    const auto& players = simulation_.Players();
    const int noiseAfter = rng_.Chance(0.5) ? rng_.Below(static_cast<int>(players.size())) : -1;
    AnnounceJoin(0);
    for (const PlayerState& player : players) {
      if (!simulation_.HasJoined(player)) break;  // ids join in order
      WritePlayer(player);
      WriteChatter();
      // Names land in the slot one above the player of the block just read,
      // so a player's join is announced right after the block of id - 1.
      AnnounceJoin(player.id + 1);
      if (player.id == noiseAfter) log_.Line("{}", Pick(rng_, kNoise));
    }
  }

  void AnnounceJoin(int id) {
    if (id >= options_.players || announced_[static_cast<size_t>(id)]) return;
    if (!simulation_.HasJoined(simulation_.Players()[static_cast<size_t>(id)])) return;
    announced_[static_cast<size_t>(id)] = true;
    log_.Line("Setting up message: {} has joined the game", names_[static_cast<size_t>(id)]);
  }

  void WriteTalk() {
    if (now_ >= nextBriefing_) {
      log_.Line("Next Briefing=Brief{:02}: {}", ++briefings_, Pick(rng_, kBriefings));
      nextBriefing_ = now_ + rng_.Range(50, 90);
    }
    if (rng_.Chance(options_.interval / 20)) {
      const int speaker = rng_.Below(options_.players);
      const PlayerState& player = simulation_.Players()[static_cast<size_t>(speaker)];
      if (!simulation_.HasJoined(player)) return;
      log_.Line("Setting up message: From Team member {}:", names_[static_cast<size_t>(speaker)]);
      log_.Line("{}", Pick(rng_, kChat));
    }
  }

  void WritePlayer(const PlayerState& player) {
    if (IsNumbered(player)) {
      WriteNumbered(player);
    } else {
      WriteBlock(player);
    }
  }

  // Only a mixed log draws for it, so the other formats keep their bytes.
  bool IsNumbered(const PlayerState& player) {
    switch (options_.format) {
      case LogFormat::kBlocks:
        return false;
      case LogFormat::kNumbered:
        return true;
      case LogFormat::kMixed:
        return player.id < kNumberedPlayers && rng_.Chance(0.5);
    }
    return false;
  }

  // The whole lines of the mean, and one more as often as its fraction says.
  void WriteChatter() {
    if (options_.chatter <= 0) return;
    const double whole = std::floor(options_.chatter);
    int lines = static_cast<int>(whole) + (chatterRng_.Chance(options_.chatter - whole) ? 1 : 0);
    for (; lines > 0; --lines) WriteChatterLine(chatterRng_, log_);
  }

  // The game writes -100000 as the height of a player who is dead.
  double LoggedHeight(const PlayerState& player) const {
    return simulation_.IsDead(player) ? -100000.0 : player.height;
  }

  void WriteAxes(const PlayerState& player) {
    const Axes axes = AxesOf(player);
    const char* names[3] = {"OD", "OU", "OR"};
    const double* values[3] = {axes.dir, axes.up, axes.right};
    for (int axis = 0; axis < 3; ++axis) {
      log_.Line("{}X:{:.4f}", names[axis], values[axis][0]);
      log_.Line("{}Y:{:.4f}", names[axis], values[axis][1]);
      log_.Line("{}Z:{:.4f}", names[axis], values[axis][2]);
    }
  }

  void WriteBlock(const PlayerState& player) {
    log_.Line("pNr:{}", player.id);
    log_.Line("P_X:{:.2f}", player.x);
    log_.Line("P_Y:{:.2f}", LoggedHeight(player));
    log_.Line("P_Z:{:.2f}", player.z);
    WriteAxes(player);
    log_.Line("Team:{}", player.team);
    if (player.hasFlag) log_.Line("HASFLAG");
    log_.Line("Hel:{:.1f}", std::max(player.health, 0.0));
    if (player.vehicle != -1) {
      log_.Line("Veh:{}", player.vehicle);
      log_.Line("Fuel:{:.3f}", player.fuel);
    }
    log_.Line("Arm:{:.3f}", player.armour);
    log_.Line("Amm:{}", player.ammo);
    log_.Line("bom:{}", player.bombs);
    log_.Line("Gas:{}", player.gas);
  }

  void WriteNumbered(const PlayerState& player) {
    log_.Line("Team:{}", player.team);
    log_.Line("Hel:{:.1f}", std::max(player.health, 0.0));
    WriteAxes(player);
    log_.Line("P{}X:{:.2f}", player.id, player.x);
    log_.Line("P{}Y:{:.2f}", player.id, LoggedHeight(player));
    log_.Line("P{}Z:{:.2f}", player.id, player.z);
  }

  const MatchOptions options_;
  Rng rng_;
  // Chatter draws on its own, so it leaves the match as it would be without.
  Rng chatterRng_{options_.seed ^ 0x9E3779B97F4A7C15ull};
  LogWriter log_;
  double startTime_;
  double now_;
  MatchSimulation simulation_;
  std::vector<bool> announced_;
  std::vector<std::string_view> names_;
  std::vector<FlagEvent> flagEvents_;
  double nextBriefing_ = 0;
  int briefings_ = 0;
};

}  // namespace

uint64_t GenerateMatch(const MatchOptions& options, std::ostream& out) {
  ValidateOptions(options);
  MatchWriter writer(options, out);
  return writer.Run();
}

}  // namespace vhr::tools
