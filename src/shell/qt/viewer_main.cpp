// The viewer module's entry point (shell/launch/viewer_module.h): the
// program-wide state, the main window and the hidden About box, then the
// message loop until the window closes. A log named on the command line
// starts loading before the window is built, if the program has not started
// it already, and is opened once the loop runs.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "shell/launch/viewer_module.h"
#include "shell/logic/program_state.h"
#include "shell/qt/AboutUnit.h"
#include "shell/qt/Unit1.h"
#include "shell/qt/command_line.h"
#include "shell/qt/glyphs.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/startup_log.h"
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

void RunViewer(vhr::ProgramState& state, vhr::LogPreload* log) {
  vhr::TForm1 form1(state);
  const FormPointer<vhr::TForm1> form1Pointer(vhr::Form1, form1);
  vhr::TAboutBox aboutBox;
  const FormPointer<vhr::TAboutBox> aboutBoxPointer(vhr::AboutBox, aboutBox);
  form1.show();
  // The log opens once the loop runs. A timer of its own rather than
  // QTimer::singleShot, whose slot object the static analyzer takes for a leak.
  QTimer openLog;
  if (log != nullptr) {
    openLog.setSingleShot(true);
    QObject::connect(&openLog, &QTimer::timeout, &form1,
                     [&form1, log] { form1.OpenPreloadedLog(*log); });
    openLog.start(0);
  }
  QApplication::exec();
}

// Prints usage or a usage error; the exit status, or nothing to carry on.
std::optional<int> AnswerUsage(const vhr::ViewerArguments& arguments) {
  if (!arguments.error.isEmpty()) {
    std::fprintf(stderr, "%s\n\n%s", qPrintable(arguments.error), qPrintable(arguments.usage));
    return 2;
  }
  if (arguments.help) {
    std::fputs(qPrintable(arguments.usage), stdout);
    return 0;
  }
  return std::nullopt;
}

// The load of the log the arguments name, if any: the program's, when it
// loaded that log, else one started now and kept in own. A load the program
// started for another reading of the arguments is stopped.
vhr::LogPreload* StartLoad(const vhr::ViewerArguments& arguments, const vhr::ProgramState& state,
                           vhr::LogPreload* launched, std::unique_ptr<vhr::LogPreload>& own) {
  if (launched != nullptr && arguments.log &&
      launched->Path() == QFile::encodeName(*arguments.log).toStdString()) {
    return launched;
  }
  if (launched != nullptr) launched->Cancel();
  if (!arguments.log) return nullptr;
  own = vhr::StartupLogPreload(*arguments.log, state);
  return own.get();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int vhr_viewer_main(int& argc, char** argv,
                                                                      vhr::LogPreload* launched) {
  // Read before Qt reaches for a window system, so that usage and usage
  // errors are answered where there is no display; read once Qt has taken
  // its own options out only when an option may be one of them.
  std::optional<vhr::ViewerArguments> early = vhr::ReadViewerArgumentsBeforeQt(argc, argv);
  if (early) {
    if (const std::optional<int> status = AnswerUsage(*early)) return *status;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vhreplay"));
  QApplication::setWindowIcon(vhr::ProgramIcon());
  const vhr::ViewerArguments arguments =
      early ? std::move(*early) : vhr::ReadViewerArguments(QApplication::arguments());
  if (const std::optional<int> status = AnswerUsage(arguments)) return *status;
  // Declared before the forms, so it outlives them.
  vhr::ProgramState state;
  try {
    // Started before the window is built, so that the two overlap.
    std::unique_ptr<vhr::LogPreload> own;
    RunViewer(state, StartLoad(arguments, state, launched, own));
  } catch (const std::exception& failure) {
    ShowStartupFailure(vhr::MessageToQString(failure.what()));
  } catch (...) {
    ShowStartupFailure(QString());
  }
  return 0;
}
