// The load's rounds of message processing: each one asks the sink, and a
// cancel it answers is kept, so that the line loop and the part loop stop
// alike.
#pragma once

#include <cstdint>

#include "logimport/load_sink.h"

namespace vhr {

class LoadMessages {
 public:
  explicit LoadMessages(LoadSink& sink) : sink_(sink) {}

  void Process(const LoadProgress& progress) {
    if (sink_.ProcessMessages(progress) == LoadRequest::kCancel) cancelled_ = true;
  }
  bool Cancelled() const { return cancelled_; }

 private:
  LoadSink& sink_;
  bool cancelled_ = false;
};

}  // namespace vhr
