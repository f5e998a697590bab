// Lets window messages through while a log loads, as often as smooth
// painting needs and no more, and shows how far a long load has got in a
// small dialog whose Cancel button cancels the load; so do Escape, pressed
// anywhere in the program, and closing the progress dialog.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>

#include "logimport/load_sink.h"

class QProgressDialog;
class QWidget;

namespace vhr {

class LoadPump : public QObject {
 public:
  struct Timing {
    // 0 lets messages through at every call, which is every line that the
    // log's rules let through.
    std::chrono::milliseconds pumpInterval{30};    // about 33 times a second
    std::chrono::milliseconds progressDelay{500};  // a quick load shows nothing
  };

  // window: the main window, over which the progress dialog shows. repaint
  // is asked for before the load's first round of messages, since the Open
  // has cleared a surface Qt cannot see; nothing draws on it again until
  // the load ends, and Qt repaints the rest as it needs.
  LoadPump(QWidget& window, std::function<void()> repaint, Timing timing);
  ~LoadPump() override;
  LoadPump(const LoadPump&) = delete;
  LoadPump& operator=(const LoadPump&) = delete;

  void Begin();
  void End();
  bool Loading() const { return loading_; }
  // Lets messages through when the interval is up since the last time.
  LoadRequest Pump(const LoadProgress& progress);
  // With an interval the pump acts only when its clock says so, and the
  // load may ask it once in so many lines; with 0 it is asked at each.
  bool Paced() const { return timing_.pumpInterval.count() != 0; }
  // The load stops at its next call to Pump and keeps what it has read.
  void Cancel() { cancelled_ = true; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowProgress(const LoadProgress& progress);
  QProgressDialog& Dialog();

  QWidget& window_;
  std::function<void()> repaint_;
  Timing timing_;
  bool loading_ = false;
  bool cancelled_ = false;
  bool repainted_ = false;  // in this load
  QElapsedTimer sinceBegin_;
  QElapsedTimer sincePump_;
  QPointer<QProgressDialog> dialog_;  // during a long load
};

}  // namespace vhr
