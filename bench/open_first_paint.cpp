// The viewer's Open of a log named on its command line, to the first frame
// painted after the load, as a whole program for bench/open_figures.sh: the
// main window, offscreen, started as `vhreplay LOG` starts it (the program
// loading the log while it loads this module and the module builds the
// window), quitting as soon as the replay image has painted the loaded log.
// With --menu, the log is opened as the Open command opens it once the
// window is up, with nothing read beforehand.
//   open-first-paint [--menu] LOG
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "open_first_paint_module.h"
#include "printed_dialogs.h"
#include "shell/logic/program_state.h"
#include "shell/qt/Unit1.h"
#include "shell/qt/replay_image.h"

namespace {

// Quits once the watched widget has painted after the load: the paint
// event is let through, and the quit queued behind it. Prints the time from
// the start of the Open to the end of that paint, the Open as the user of a
// running viewer waits for it, and the wall clock at the end of that paint,
// so that a script that noted the clock when it started the program can
// tell the time to the first frame without the program's exit.
class QuitAfterPaint : public QObject {
 public:
  bool loaded = false;
  QElapsedTimer sinceOpen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (loaded && event->type() == QEvent::Paint) {
      QTimer::singleShot(0, qApp, [this] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("open to first paint: %.1f ms\nfirst paint at: %.6f s\n",
                    static_cast<double>(sinceOpen.nsecsElapsed()) / 1e6,
                    std::chrono::duration<double>(now).count());
        QCoreApplication::quit();
      });
      loaded = false;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) int vhr_open_first_paint_main(
    int& argc, char** argv, vhr::LogPreload* preload) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bool menu = argc == 3 && std::strcmp(argv[1], "--menu") == 0;
  if (argc != 2 && !menu) {
    std::fprintf(stderr, "usage: open-first-paint [--menu] LOG\n");
    return 2;
  }
  const QString log = QString::fromLocal8Bit(argv[argc - 1]);
  vhr::ProgramState state;
  vhr::TForm1 window(state, std::make_unique<vhr::bench::PrintedDialogs>());
  QuitAfterPaint quit;
  window.findChild<vhr::ReplayImage*>()->installEventFilter(&quit);
  window.show();
  QTimer::singleShot(0, &window, [&] {
    quit.sinceOpen.start();
    if (preload) {
      window.OpenPreloadedLog(*preload);
    } else {
      window.OpenLogFile(log);
    }
    // Quitting closes the window, which empties the list.
    std::printf("%zu samples\n", state.replay.EventList.Count());
    quit.loaded = true;
  });
  QApplication::exec();
  return 0;
}
