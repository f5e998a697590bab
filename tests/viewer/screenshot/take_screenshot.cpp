// Renders the real main window with a log loaded, for the documentation.
//   vhr-viewer-screenshot <log> <map directory> <out.png> [seconds]
// The log is opened through the menu command, answered by a stand-in for
// the open dialog; the time slider is then moved to the given second (by
// default 60% into the match) as a user would.
#include <QAction>
#include <QApplication>
#include <QSlider>
#include <QTest>
#include <cstdio>

#include "viewer/viewer_rig.h"

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "vhr-viewer-screenshot: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr,
                 "usage: vhr-viewer-screenshot <log> <map directory> <out.png> [seconds]\n");
    return 2;
  }
  vhr::ProgramState state;
  auto dialogs = std::make_unique<vhr::test::ScriptedDialogs>();
  vhr::test::ScriptedDialogs& answers = *dialogs;
  answers.openAnswer = QString::fromLocal8Bit(argv[1]);
  vhr::TForm1 window(state, std::move(dialogs), std::string(argv[2]) + "/");
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return Fail("the window was not shown");
  window.findChild<QAction*>(QStringLiteral("File1"))->trigger();
  auto* slider = window.findChild<QSlider*>(QStringLiteral("TrackBar1"));
  const int second = argc == 5
                         ? QString::fromLocal8Bit(argv[4]).toInt()
                         : slider->minimum() + (slider->maximum() - slider->minimum()) * 6 / 10;
  slider->setValue(second);
  QTest::qWait(200);
  for (const QString& text : answers.messages + answers.errors) {
    std::fprintf(stderr, "shown: %s\n", qPrintable(text));
  }
  if (!window.grab().save(QString::fromLocal8Bit(argv[3]), "PNG")) return Fail("cannot write");
  return 0;
}
