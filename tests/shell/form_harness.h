// A main window on in-memory controls with recording surfaces and stand-ins
// for the dialogs, so the handlers can be driven and watched without Qt.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/logic/form_services.h"
#include "shell/logic/memory_form.h"
#include "shell/logic/program_state.h"
#include "shell/logic/replay_form.h"
#include "support/recording_canvas.h"

namespace vhr::test {

class FakeServices : public FormServices {
 public:
  bool ExecuteOpenDialog(std::string& fileName) override {
    ++openDialogs;
    if (!openDialogAnswer) return false;
    fileName = *openDialogAnswer;
    return true;
  }
  bool ExecuteColorDialog(Color& colour) override {
    colourPresets.push_back(colour);
    if (!colourDialogAnswer) return false;
    colour = *colourDialogAnswer;
    return true;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void SetFormEnabled(bool enabled) override { enabledChanges.push_back(enabled); }
  LoadRequest ProcessMessages(const LoadProgress& /*progress*/) override {
    ++messagePumps;
    if (onPump) onPump();
    return messagePumps == cancelAtPump ? LoadRequest::kCancel : LoadRequest::kGoOn;
  }
  std::shared_ptr<const Bitmap> LoadBitmap(const std::string& path, std::string& error) override {
    bitmapRequests.push_back(path);
    auto found = bitmaps.find(path);
    if (found != bitmaps.end()) return found->second;
    error = bitmapError;
    return nullptr;
  }

  std::optional<std::string> openDialogAnswer;                   // nullopt: the user cancels
  std::optional<Color> colourDialogAnswer;                       // nullopt: the user cancels
  std::map<std::string, std::shared_ptr<const Bitmap>> bitmaps;  // by path
  std::string bitmapError = "No such file or directory";         // for any other path
  int cancelAtPump = 0;          // the user cancels the load at this round of messages (from 1)
  std::function<void()> onPump;  // at each round, after counting it

  int openDialogs = 0;
  int messagePumps = 0;
  std::vector<Color> colourPresets;
  std::vector<std::string> messages;
  std::vector<bool> enabledChanges;
  std::vector<std::string> bitmapRequests;
};

// LabelZoom is written by every redraw that gets past the map layer, so a
// spy on it tells when redraws happened and where the time slider stood.
class SpyLabel : public MemoryLabel {
 public:
  using MemoryLabel::MemoryLabel;
  void SetCaption(const std::string& caption) override {
    MemoryLabel::SetCaption(caption);
    if (onSet) onSet();
  }
  std::function<void()> onSet;
};

// The in-memory controls with a spy in every label's place.
struct SpiedControlKinds : MemoryControlKinds {
  using Label = SpyLabel;
};
using SpiedForm = BasicMemoryForm<SpiedControlKinds>;

inline const std::string kExeDir = "/opt/vhreplay/";

class FormTest : public ::testing::Test {
 protected:
  FormTest() {
    mem.LabelZoom.onSet = [this] {
      redrawPositions.push_back(mem.TrackBar1.Position());
      enabledAtRedraw.push_back(services.enabledChanges.empty() || services.enabledChanges.back());
      samplesAtRedraw.push_back(state.replay.EventList.Count());
    };
  }

  // Clears of the whole visible image: one per clear step.
  int Clears() const {
    const std::string clear = "Rectangle 0 0 " + std::to_string(mem.Image1.Width()) + " " +
                              std::to_string(mem.Image1.Height());
    return static_cast<int>(std::count(image1.Calls().begin(), image1.Calls().end(), clear));
  }
  int Redraws() const { return static_cast<int>(redrawPositions.size()); }
  void ForgetHistory() {
    image1.ClearCalls();
    image2.ClearCalls();
    redrawPositions.clear();
    enabledAtRedraw.clear();
    samplesAtRedraw.clear();
  }

  RecordingCanvas image1{kImage1Width, kImage1Height, "Image1"};
  RecordingCanvas image2{kImage2Size, kImage2Size, "Image2"};
  SpiedForm mem{image1, image2};
  FakeServices services;
  ProgramState state;
  // Per redraw: the time slider's position, whether the window was enabled
  // and how many samples the list held.
  std::vector<int> redrawPositions;
  std::vector<bool> enabledAtRedraw;
  std::vector<size_t> samplesAtRedraw;
  ReplayForm form{mem.Controls(), services, state, kExeDir};
};

// A log file in the test's temporary directory, removed afterwards.
class TempLog {
 public:
  explicit TempLog(const std::string& text) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::path(::testing::TempDir()) /
            (std::string("vhr_") + info->test_suite_name() + "_" + info->name() + "_" +
             std::to_string(counter_++) + ".log");
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~TempLog() { std::filesystem::remove(path_); }
  TempLog(const TempLog&) = delete;
  TempLog& operator=(const TempLog&) = delete;

  std::string Path() const { return path_.string(); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

// One sample of player pid at time t and world position (x, z), height y.
inline std::string SampleLines(const std::string& t, int pid, const std::string& x,
                               const std::string& y, const std::string& z) {
  const std::string p = "P" + std::to_string(pid);
  return "time:" + t + "\n" + p + "X:" + x + "\n" + p + "Y:" + y + "\n" + p + "Z:" + z + "\n";
}

// A level number line: the number stands at column 19.
inline std::string LevelLine(int level) {
  return "SetScriptPath      " + std::to_string(level) + "\n";
}

}  // namespace vhr::test
