// The About box: created hidden at start-up and shown modally by the Help
// menu, always the same instance, so what the user types in its memo stays.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace vhr {

class TAboutBox : public QDialog {
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

 private:
  void BuildPanel();
  void BuildOkButton();
};

// The one About box, set at start-up.
extern TAboutBox* AboutBox;

}  // namespace vhr
