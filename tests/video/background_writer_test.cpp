// The writer thread: frames reach the wrapped writer whole and in order,
// even when the caller reuses its buffer at once; its failure reaches the
// caller; without Finish the wrapped writer is never finished.
#include "video/background_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "video/test_frames.h"

namespace vhr::video {
namespace {

struct Record {
  std::vector<std::vector<uint32_t>> frames;
  bool finished = false;
  int failAt = -1;  // the frame number whose Write throws
};

class RecordingWriter final : public FrameWriter {
 public:
  explicit RecordingWriter(Record& record) : record_(record) {}
  void Write(const FrameView& frame) override {
    if (static_cast<int>(record_.frames.size()) == record_.failAt) {
      throw WriteError("out", "No space left on device");
    }
    std::vector<uint32_t> pixels;
    for (int y = 0; y < frame.height; ++y) {
      pixels.insert(pixels.end(), frame.Row(y), frame.Row(y) + frame.width);
    }
    record_.frames.push_back(pixels);
  }
  void Finish() override { record_.finished = true; }

 private:
  Record& record_;
};

TEST(BackgroundWriterTest, FramesArriveWholeAndInOrder) {
  Record record;
  testing::TestFrame canvas(40, 30);
  {
    BackgroundWriter writer(std::make_unique<RecordingWriter>(record));
    for (int n = 0; n < 20; ++n) {
      // The same buffer redrawn for every frame, as the window's surface is.
      canvas = testing::ReplayLike(40, 30, n);
      writer.Write(canvas.View());
    }
    writer.Finish();
    EXPECT_EQ(writer.Written(), 20);
  }
  ASSERT_EQ(record.frames.size(), 20u);
  for (int n = 0; n < 20; ++n) EXPECT_EQ(record.frames[n], testing::ReplayLike(40, 30, n).pixels);
  EXPECT_TRUE(record.finished);
}

TEST(BackgroundWriterTest, AFailureOnTheThreadReachesTheCaller) {
  Record record;
  record.failAt = 3;
  BackgroundWriter writer(std::make_unique<RecordingWriter>(record));
  bool thrown = false;
  try {
    for (int n = 0; n < 50; ++n) writer.Write(testing::ReplayLike(40, 30, n).View());
    writer.Finish();
  } catch (const WriteError& e) {
    thrown = true;
    EXPECT_EQ(e.Reason(), "No space left on device");
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(record.frames.size(), 3u);
  EXPECT_FALSE(record.finished);
}

TEST(BackgroundWriterTest, WithoutFinishTheWrappedWriterIsNotFinished) {
  Record record;
  {
    BackgroundWriter writer(std::make_unique<RecordingWriter>(record));
    for (int n = 0; n < 5; ++n) writer.Write(testing::ReplayLike(40, 30, n).View());
  }
  EXPECT_FALSE(record.finished);
  EXPECT_LE(record.frames.size(), 5u);
}

}  // namespace
}  // namespace vhr::video
