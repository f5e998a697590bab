// What the window shows while a log loads: the progress of a long load in
// bytes read of the file's size, nothing for a quick one, and no pending
// events let through more often than the pump's interval allows.
#include <QAction>
#include <QFile>
#include <QLocale>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

#include "viewer/viewer_rig.h"

namespace vhr::test {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;

// Position and player number lines let the window's events through.
QByteArray BlocksLog() {
  QByteArray log;
  for (int i = 0; i < 400; ++i) {
    log += "time:" + QByteArray::number(i) + "\r\npNr: " + QByteArray::number(i % 8) +
           "\r\nP_X: 1\r\nP_Y: 2\r\nP_Z: 3\r\n";
  }
  return log;
}

// What the progress bar showed when the window's events first came through
// during a load; nothing when they never did.
struct SeenDuringLoad {
  bool visible = false;
  QString text;
  int value = -1;
};

}  // namespace

class LoadProgressTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("blocks.log"));
    QFile file(path_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(BlocksLog());
  }

  void longLoadShowsBytesReadOfTheFileSize() {
    const std::optional<SeenDuringLoad> seen = OpenWith({milliseconds(0), milliseconds(0)});
    QVERIFY2(seen.has_value(), "no events came through during the load");
    QVERIFY(seen->visible);
    const QString size = QLocale().toString(static_cast<qulonglong>(QFile(path_).size()));
    QVERIFY2(seen->text.endsWith(QStringLiteral(" of ") + size + QStringLiteral(" bytes")),
             qPrintable(seen->text));
    QVERIFY(seen->value >= 0 && seen->value < 1000);
    QVERIFY(!barVisibleAfter_);  // gone once the load is over
    QCOMPARE(state_.replay.EventList.Count(), size_t{399});
  }

  void quickLoadShowsNoProgress() {
    const std::optional<SeenDuringLoad> seen = OpenWith({milliseconds(0), hours(1)});
    QVERIFY2(seen.has_value(), "no events came through during the load");
    QVERIFY(!seen->visible);
  }

  void eventsComeThroughNoMoreOftenThanThePumpsInterval() {
    const std::optional<SeenDuringLoad> seen = OpenWith({hours(1), milliseconds(0)});
    QVERIFY2(!seen.has_value(), "events came through before the interval was up");
    QCOMPARE(state_.replay.EventList.Count(), size_t{399});
  }

 private:
  // Opens the log in a fresh window with the pump's timing; the window's
  // events during the load are seen through a timer due at once.
  std::optional<SeenDuringLoad> OpenWith(LoadPump::Timing timing) {
    state_ = ProgramState{};
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs->openAnswer = path_;
    TForm1 window(state_, std::move(dialogs), dir_.path().toStdString() + "/", timing);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return std::nullopt;
    auto* bar = window.findChild<QProgressBar*>(QStringLiteral("LoadProgress"));
    if (bar == nullptr) return std::nullopt;
    std::optional<SeenDuringLoad> seen;
    bool loading = true;
    QTimer::singleShot(0, &window, [&] {
      if (loading) seen = SeenDuringLoad{bar->isVisible(), bar->format(), bar->value()};
    });
    window.findChild<QAction*>(QStringLiteral("File1"))->trigger();
    loading = false;
    QCoreApplication::processEvents();
    barVisibleAfter_ = bar->isVisible();
    return seen;
  }

  QTemporaryDir dir_;
  QString path_;
  ProgramState state_;
  bool barVisibleAfter_ = false;
};

}  // namespace vhr::test

QTEST_MAIN(vhr::test::LoadProgressTest)
#include "load_progress_test.moc"
