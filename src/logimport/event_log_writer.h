// Appends to the event log and knows the index each line lands at, so the
// renderer can find numbered event lines by position.
#pragma once

#include <cstdint>
#include <string>

#include "logimport/load_sink.h"

namespace vhr {

class EventLogWriter {
 public:
  explicit EventLogWriter(LoadSink& sink) : sink_(sink) {}

  // Returns the index the line was written at.
  int32_t Append(const std::string& line) {
    sink_.AppendEventLine(line);
    return count_++;
  }

 private:
  LoadSink& sink_;
  int32_t count_ = 0;
};

}  // namespace vhr
