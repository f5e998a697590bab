// Where rendered frames go: one picture per frame, as the window shows it.
// PNG files are one way; another (a video, say) needs only a FrameSink of
// its own.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

namespace vhr::cli {

class FrameSink {
 public:
  virtual ~FrameSink() = default;
  // Throws std::runtime_error with the tool's message when it cannot.
  virtual void Write(const QImage& frame) = 0;
};

// Each frame as a PNG file: at output, or when numbered, at the name the
// printf pattern output gives for the frame's number (0, 1, ...).
class PngFiles : public FrameSink {
 public:
  PngFiles(std::string output, bool numbered);
  void Write(const QImage& frame) override;

 private:
  std::string output_;
  bool numbered_;
  int next_ = 0;
};

// Why pattern cannot name numbered frames, or an empty string: it must hold
// exactly one integer conversion (flags and a width allowed, any other %
// written %%), and its names must fit within the system's path limit.
std::string FramePatternProblem(std::string_view pattern);

// The name the pattern gives to frame number frame.
std::string FrameName(const std::string& pattern, int frame);

// Writes image as a PNG at path (bytes, as the system takes them).
void WritePng(const QImage& image, const std::string& path);

}  // namespace vhr::cli
