// The writer threads: frames reach the wrapped writers whole and in order,
// in turns when there are several, even when the caller reuses its buffer
// at once; the first frame's failure reaches the caller; without Finish no
// wrapped writer is finished.
#include "video/background_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "video/test_frames.h"

namespace vhr::video {
namespace {

struct Record {
  std::vector<std::vector<uint32_t>> frames;
  bool finished = false;
  int failAt = -1;  // the frame number, counted by this writer, whose Write throws
  std::string failure = "No space left on device";
};

class RecordingWriter final : public FrameWriter {
 public:
  explicit RecordingWriter(Record& record) : record_(record) {}
  void Write(const FrameView& frame) override {
    if (static_cast<int>(record_.frames.size()) == record_.failAt) {
      throw WriteError("out", record_.failure);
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

std::vector<std::unique_ptr<FrameWriter>> InTurn(Record& first, Record& second) {
  std::vector<std::unique_ptr<FrameWriter>> writers;
  writers.push_back(std::make_unique<RecordingWriter>(first));
  writers.push_back(std::make_unique<RecordingWriter>(second));
  return writers;
}

TEST(BackgroundWriterTest, SeveralWritersTakeTheFramesInTurn) {
  Record even;
  Record odd;
  {
    BackgroundWriter writer(InTurn(even, odd));
    for (int n = 0; n < 9; ++n) writer.Write(testing::ReplayLike(40, 30, n).View());
    writer.Finish();
    EXPECT_EQ(writer.Written(), 9);
  }
  ASSERT_EQ(even.frames.size(), 5u);
  ASSERT_EQ(odd.frames.size(), 4u);
  for (int n = 0; n < 9; ++n) {
    EXPECT_EQ((n % 2 == 0 ? even : odd).frames[n / 2], testing::ReplayLike(40, 30, n).pixels);
  }
  EXPECT_TRUE(even.finished && odd.finished);
}

// Frame 1 fails on the second writer, frame 2 on the first: frame 1's
// failure is told, whichever thread got there first; likewise frame 0's
// when it fails as well.
TEST(BackgroundWriterTest, TheFirstFrameThatFailsIsTheOneTold) {
  for (int run = 0; run < 20; ++run) {
    for (int firstFails : {1, 0}) {
      Record even;
      Record odd;
      even.failAt = firstFails;
      even.failure = "even";
      odd.failAt = 0;
      odd.failure = "odd";
      BackgroundWriter writer(InTurn(even, odd));
      std::string told;
      try {
        for (int n = 0; n < 6; ++n) writer.Write(testing::ReplayLike(40, 30, n).View());
        writer.Finish();
      } catch (const WriteError& e) {
        told = e.Reason();
      }
      EXPECT_EQ(told, firstFails == 0 ? "even" : "odd");
    }
  }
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
