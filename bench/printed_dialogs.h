// Message boxes would wait for a user that a benchmark does not have: their
// texts go to stderr instead.
#pragma once

#include <QString>
#include <cstdio>

#include "shell/qt/window_dialogs.h"

namespace vhr::bench {

class PrintedDialogs : public WindowDialogs {
 public:
  void Inform(QWidget* /*parent*/, const QString& text) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
  }
  void ReportError(QWidget* /*parent*/, const QString& text) override {
    std::fprintf(stderr, "error: %s\n", qPrintable(text));
  }
};

}  // namespace vhr::bench
