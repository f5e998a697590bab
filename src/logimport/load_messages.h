// The load's rounds of message processing: each one asks the sink (a sink
// that paces its messages, only when a round is due), and a cancel it
// answers is kept, so that the line loop and the block reads stop alike.
#pragma once

#include <cstdint>
#include <string>

#include "logimport/line_reader.h"
#include "logimport/load_sink.h"
#include "logimport/message_round_pacer.h"

namespace vhr {

class LoadMessages {
 public:
  explicit LoadMessages(LoadSink& sink) : sink_(sink), paced_(sink.PacedMessages()) {}

  // After each line of the log, so inline; how far the load has got is
  // worked out only for a round that is due.
  void ProcessAfterLine(const LineReader& reader, uint64_t fileSize) {
    if (paced_ && !pacer_.DueAtLine()) return;
    Ask(LoadProgress{reader.BytesConsumed(), fileSize});
  }
  // Before each block read.
  void ProcessBeforeBlockRead(const LoadProgress& progress) {
    if (paced_ && !pacer_.DueAtBlockRead(progress.bytesRead)) return;
    Ask(progress);
  }
  bool Cancelled() const { return cancelled_; }

 private:
  void Ask(const LoadProgress& progress) {
    pacer_.RoundAt(progress.bytesRead);
    if (sink_.ProcessMessages(progress) == LoadRequest::kCancel) cancelled_ = true;
  }

  LoadSink& sink_;
  const bool paced_;
  MessageRoundPacer pacer_;
  bool cancelled_ = false;
};

// A source whose every read first lets the platform's messages through, so
// that a load passing over bytes that make no line (NULs, blanks, the tail
// of an over-long line) still paints and shows progress; once the load is
// cancelled it reads nothing more.
class PacedByteSource : public ByteSource {
 public:
  // size only shows progress (0 when unknown).
  PacedByteSource(ByteSource& source, uint64_t size, LoadMessages& messages)
      : source_(source), size_(size), messages_(messages) {}

  size_t Read(char* buffer, size_t size) override;
  std::string_view ReadBlock(char* buffer, size_t size) override;
  std::string Error() const override { return source_.Error(); }
  LineSpans LinesOfLastBlock() const override { return lines_; }

 private:
  ByteSource& source_;
  uint64_t size_;
  LoadMessages& messages_;
  uint64_t read_ = 0;
  LineSpans lines_;  // of the last block handed on
};

}  // namespace vhr
