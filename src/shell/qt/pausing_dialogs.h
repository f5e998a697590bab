// The window's modal boxes, each preceded by a hook: play must stop before
// a box's own event loop runs, or the replay would go on moving behind it.
#pragma once

#include <functional>
#include <memory>

#include "shell/qt/window_dialogs.h"

namespace vhr {

class PausingDialogs : public WindowDialogs {
 public:
  PausingDialogs(std::unique_ptr<WindowDialogs> boxes, std::function<void()> beforeModal)
      : boxes_(std::move(boxes)), beforeModal_(std::move(beforeModal)) {}

  std::optional<QString> OpenLogFile(QWidget* parent, const QString& folder) override {
    beforeModal_();
    return boxes_->OpenLogFile(parent, folder);
  }
  std::optional<QColor> PickColour(QWidget* parent, const QColor& initial) override {
    beforeModal_();
    return boxes_->PickColour(parent, initial);
  }
  void Inform(QWidget* parent, const QString& text) override {
    beforeModal_();
    boxes_->Inform(parent, text);
  }
  void ReportError(QWidget* parent, const QString& text) override {
    beforeModal_();
    boxes_->ReportError(parent, text);
  }

 private:
  std::unique_ptr<WindowDialogs> boxes_;
  std::function<void()> beforeModal_;
};

}  // namespace vhr
