// The window's modal boxes, each preceded by a hook: play must stop before
// a box's own event loop runs, or the replay would go on moving behind it.
// A window that is closing opens no box: a load cancelled by the close
// would otherwise hold the close up with the message that it was cancelled.
#pragma once

#include <functional>
#include <memory>

#include "shell/qt/window_dialogs.h"

namespace vhr {

class PausingDialogs : public WindowDialogs {
 public:
  PausingDialogs(std::unique_ptr<WindowDialogs> boxes, std::function<void()> beforeModal,
                 std::function<bool()> closing)
      : boxes_(std::move(boxes)),
        beforeModal_(std::move(beforeModal)),
        closing_(std::move(closing)) {}

  std::optional<QString> OpenLogFile(QWidget* parent, const QString& folder) override {
    if (closing_()) return std::nullopt;
    beforeModal_();
    return boxes_->OpenLogFile(parent, folder);
  }
  std::optional<QColor> PickColour(QWidget* parent, const QColor& initial) override {
    if (closing_()) return std::nullopt;
    beforeModal_();
    return boxes_->PickColour(parent, initial);
  }
  void Inform(QWidget* parent, const QString& text) override {
    if (closing_()) return;
    beforeModal_();
    boxes_->Inform(parent, text);
  }
  void ReportError(QWidget* parent, const QString& text) override {
    if (closing_()) return;
    beforeModal_();
    boxes_->ReportError(parent, text);
  }
  std::optional<QString> SaveFile(QWidget* parent, const QString& caption,
                                  const QStringList& filters, QString& filter) override {
    beforeModal_();
    return boxes_->SaveFile(parent, caption, filters, filter);
  }
  std::optional<int> AskNumber(QWidget* parent, const QString& caption, const QString& label,
                               int value, int min, int max) override {
    beforeModal_();
    return boxes_->AskNumber(parent, caption, label, value, min, max);
  }

 private:
  std::unique_ptr<WindowDialogs> boxes_;
  std::function<void()> beforeModal_;
  std::function<bool()> closing_;
};

}  // namespace vhr
