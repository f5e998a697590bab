// Acts once on the next modal box from inside its own event loop, the way
// a user would answer it. A box still open long after that is closed and
// counted as a failure, so a box that ignores its answer fails the test
// instead of hanging it.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace vhr::test {

class ModalWatch {
 public:
  using Act = std::function<void(QWidget* box)>;

  explicit ModalWatch(Act act, int deadlineMs = 5000)
      : act_(std::move(act)), deadlineMs_(deadlineMs) {
    timer_.setInterval(kPollMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  bool Acted() const { return acted_; }
  bool LeftOpen() const { return leftOpen_; }

 private:
  static constexpr int kPollMs = 10;

  void Poll() {
    if (!acted_) {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr || !box->isVisible()) return;
      acted_ = true;
      box_ = box;
      act_(box);
      return;
    }
    if (box_.isNull() || !box_->isVisible()) {
      timer_.stop();
      return;
    }
    waitedMs_ += kPollMs;
    if (waitedMs_ < deadlineMs_) return;
    leftOpen_ = true;
    timer_.stop();
    box_->close();
  }

  Act act_;
  int deadlineMs_;
  QTimer timer_;
  QPointer<QWidget> box_;
  bool acted_ = false;
  bool leftOpen_ = false;
  int waitedMs_ = 0;
};

}  // namespace vhr::test
