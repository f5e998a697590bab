// Lets window messages through while a log loads, as often as smooth
// painting needs and no more, and shows how far a long load has got.
#pragma once

#include <QElapsedTimer>
#include <chrono>
#include <functional>

#include "logimport/load_sink.h"

class QProgressBar;

namespace vhr {

class LoadPump {
 public:
  struct Timing {
    std::chrono::milliseconds pumpInterval{30};    // about 33 times a second
    std::chrono::milliseconds progressDelay{500};  // a quick load shows nothing
  };

  // bar is shown only during a long load; repaint is asked for before each
  // round of messages, since the handlers draw on a surface Qt cannot see.
  LoadPump(QProgressBar& bar, std::function<void()> repaint, Timing timing);

  void Begin();
  void End();
  bool Loading() const { return loading_; }
  void Pump(const LoadProgress& progress);

 private:
  void ShowProgress(const LoadProgress& progress);

  QProgressBar& bar_;
  std::function<void()> repaint_;
  Timing timing_;
  bool loading_ = false;
  QElapsedTimer sinceBegin_;
  QElapsedTimer sincePump_;
};

}  // namespace vhr
