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

// Points a program-wide form pointer at a form for as long as the form
// lives, so that it never names a destroyed form, however the loop ends.
template <typename Form>
class FormPointer {
 public:
  FormPointer(Form*& pointer, Form& form) : pointer_(pointer) { pointer_ = &form; }
  ~FormPointer() { pointer_ = nullptr; }
  FormPointer(const FormPointer&) = delete;
  FormPointer& operator=(const FormPointer&) = delete;

 private:
  Form*& pointer_;
};

void RunViewer(vhr::ProgramState& state) {
  vhr::TForm1 form1(state);
  const FormPointer<vhr::TForm1> form1Pointer(vhr::Form1, form1);
  vhr::TAboutBox aboutBox;
  const FormPointer<vhr::TAboutBox> aboutBoxPointer(vhr::AboutBox, aboutBox);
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
  return 0;
}
