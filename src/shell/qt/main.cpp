// The viewer's entry point: the program-wide state, the main window and
// the hidden About box, then the message loop until the window closes.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "shell/logic/program_state.h"
#include "shell/qt/AboutUnit.h"
#include "shell/qt/Unit1.h"
#include "shell/qt/glyphs.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/window_dialogs.h"

namespace {

void ShowStartupFailure(const QString& message) {
  QMessageBox::critical(nullptr, vhr::MessageBoxTitle(), message);
}

void RunViewer(vhr::ProgramState& state) {
  vhr::TForm1 form1(state);
  vhr::Form1 = &form1;
  vhr::TAboutBox aboutBox;
  vhr::AboutBox = &aboutBox;
  form1.show();
  QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vhreplay"));
  QApplication::setWindowIcon(vhr::ProgramIcon());
  // Declared before the forms, so it outlives them.
  vhr::ProgramState state;
  try {
    RunViewer(state);
  } catch (const std::exception& failure) {
    ShowStartupFailure(vhr::MessageToQString(failure.what()));
  } catch (...) {
    ShowStartupFailure(QString());
  }
  vhr::AboutBox = nullptr;
  vhr::Form1 = nullptr;
  return 0;
}
