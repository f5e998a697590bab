// What the window shows while a log loads: the progress of a long load in
// bytes read of the file's size, in a dialog whose Cancel button, like
// Escape, cancels it; nothing for a quick one; no pending events let
// through more often than the pump's interval allows, and painting and
// progress go on over bytes that make no line.
#include <QAction>
#include <QFile>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "shell/logic/log_preload.h"
#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;

constexpr int kBlocks = 400;

// Position and player number lines let the window's events through; each
// block but the last commits one sample.
QByteArray BlocksLog() {
  QByteArray log;
  for (int i = 0; i < kBlocks; ++i) {
    log += "time:" + QByteArray::number(i) + "\r\npNr: " + QByteArray::number(i % 8) +
           "\r\nP_X: 1\r\nP_Y: 2\r\nP_Z: 3\r\n";
  }
  return log;
}

QProgressDialog* ProgressOf(const QWidget& window) {
  return window.findChild<QProgressDialog*>(QStringLiteral("LoadProgress"));
}

// What the progress dialog showed when the window's events first came
// through during a load; nothing when they never did.
struct SeenDuringLoad {
  bool visible = false;
  QString text;
  int value = -1;
};

// Counts the paints of one widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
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
    QVERIFY(!progressAfter_);  // gone once the load is over
    QCOMPARE(state_.replay.EventList.Count(), size_t{kBlocks - 1});
  }

  void quickLoadShowsNoProgress() {
    const std::optional<SeenDuringLoad> seen = OpenWith({milliseconds(0), hours(1)});
    QVERIFY2(seen.has_value(), "no events came through during the load");
    QVERIFY(!seen->visible);
  }

  void eventsComeThroughNoMoreOftenThanThePumpsInterval() {
    const std::optional<SeenDuringLoad> seen = OpenWith({hours(1), milliseconds(0)});
    QVERIFY2(!seen.has_value(), "events came through before the interval was up");
    QCOMPARE(state_.replay.EventList.Count(), size_t{kBlocks - 1});
  }

  // A log of nothing but NULs reaches the parser with no line at all, yet
  // the window paints and the progress moves on through it.
  void logOfNulsPaintsAndShowsProgress() {
    path_ = dir_.filePath(QStringLiteral("nuls.log"));
    QFile file(path_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(qint64{6} << 20));  // sparse: zeros without writing them
    file.close();
    PaintCounter paints;
    const std::optional<SeenDuringLoad> seen =
        OpenWith({milliseconds(0), milliseconds(0)}, &paints);
    QVERIFY2(seen.has_value(), "no events came through during the load");
    QVERIFY(seen->visible);
    const QString size = QLocale().toString(qulonglong{6} << 20);
    QVERIFY2(seen->text.endsWith(QStringLiteral(" of ") + size + QStringLiteral(" bytes")),
             qPrintable(seen->text));
    QVERIFY(paints.paints >= 1);
    QVERIFY(lastValueSeen_ > seen->value);  // the bar moved on
  }

  // Each way the user can stop a load ends it with the samples read so far,
  // the event log's summary lines and the window enabled, and says so.
  void cancelKeepsWhatWasRead_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("Escape in the window") << "escape in window";
    QTest::newRow("Escape in the progress dialog") << "escape in dialog";
    QTest::newRow("closing the progress dialog") << "close dialog";
  }
  void cancelKeepsWhatWasRead() {
    QFETCH(QString, how);
    constexpr size_t kCancelAt = 100;
    state_ = ProgramState{};
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs->openAnswer = path_;
    ScriptedDialogs& answered = *dialogs;
    const std::unique_ptr<TForm1> shown =
        ShownWindow(std::move(dialogs), {milliseconds(0), milliseconds(0)});
    QVERIFY(shown != nullptr);
    TForm1& window = *shown;
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QProgressDialog* progress = ProgressOf(window);
      if (acted || progress == nullptr || state_.replay.EventList.Count() < kCancelAt) return;
      acted = true;
      if (how == QStringLiteral("button")) {
        auto* button = progress->findChild<QPushButton*>();
        QTest::mouseClick(button, Qt::LeftButton);
      } else if (how == QStringLiteral("escape in window")) {
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
      } else if (how == QStringLiteral("escape in dialog")) {
        QTest::keyClick(progress->windowHandle(), Qt::Key_Escape);
      } else {
        progress->close();
      }
    });
    poll.start(0);
    window.findChild<QAction*>(QStringLiteral("File1"))->trigger();
    poll.stop();
    QVERIFY2(acted, "the load ended before the cancel came");
    const size_t kept = state_.replay.EventList.Count();
    QVERIFY2(kept >= kCancelAt && kept <= kCancelAt + 1, qPrintable(QString::number(kept)));
    const QStringList items = EventLogOf(window);
    QCOMPARE(items.mid(items.size() - 3),
             QStringList({"Entries:", QString::number(kept), "Closing"}));
    QVERIFY(window.isEnabled());
    QVERIFY(ProgressOf(window) == nullptr);
    QCOMPARE(answered.messages.size(), 1);
    QVERIFY2(answered.messages[0].startsWith(QStringLiteral("The log was not read to its end")),
             qPrintable(answered.messages[0]));
    QVERIFY(answered.messages[0].endsWith(QStringLiteral("the load was cancelled")));

    // Escape after the load is the window's own key again: nothing to cancel.
    if (how != QStringLiteral("escape in window")) return;
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    window.findChild<QAction*>(QStringLiteral("File1"))->trigger();
    QCOMPARE(state_.replay.EventList.Count(), size_t{kBlocks - 1});
    QCOMPARE(answered.messages.size(), 1);
  }

  // A log named on the command line loads while the window is built. The
  // window then waits for the rest as for any load: it shows the progress,
  // and Escape or closing the window stops the load. The load is held at
  // its map until the cancel has reached it.
  void aLogNamedAtStartUpShowsProgressAndStops_data() {
    QTest::addColumn<bool>("closing");
    QTest::newRow("Escape in the window") << false;
    QTest::newRow("closing the window") << true;
  }
  void aLogNamedAtStartUpShowsProgressAndStops() {
    QFETCH(bool, closing);
    constexpr int kLongLogBlocks = 20;  // each well past a round of messages' worth of bytes
    const QString path = dir_.filePath(QStringLiteral("long.log"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("SetScriptPath      128\r\n");
    for (int i = 0; i < kLongLogBlocks; ++i) file.write(BlocksLog());
    file.close();
    state_ = ProgramState{};
    std::atomic<const LogPreload*> started = nullptr;
    std::atomic<bool> cancelReached = false;
    const auto heldMap = [&started, &cancelReached](const std::string&, std::string& error) {
      // Gives up after a while rather than hang the test.
      for (int waited = 0; waited < 20000 && !cancelReached; ++waited) {
        const LogPreload* preload = started;
        cancelReached = preload != nullptr && preload->CancelRequested();
        if (!cancelReached) std::this_thread::sleep_for(milliseconds(1));
      }
      error = "held back";
      return std::shared_ptr<const Bitmap>();
    };
    LogPreload preload(path.toStdString(), state_, dir_.path().toStdString() + "/", heldMap);
    started = &preload;
    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs& answered = *dialogs;
    const std::unique_ptr<TForm1> shown =
        ShownWindow(std::move(dialogs), {milliseconds(0), milliseconds(0)});
    QVERIFY(shown != nullptr);
    TForm1& window = *shown;
    bool progressSeen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QProgressDialog* progress = ProgressOf(window);
      if (progressSeen || progress == nullptr || !progress->isVisible()) return;
      progressSeen = true;
      if (closing) {
        window.close();
      } else {
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
      }
    });
    poll.start(0);
    window.OpenPreloadedLog(preload);
    poll.stop();
    QVERIFY2(progressSeen, "no progress was shown while the window waited");
    QVERIFY2(cancelReached, "the cancel never reached the load");
    QVERIFY2(state_.replay.EventList.Count() < size_t{kLongLogBlocks * kBlocks / 2},
             qPrintable(QString::number(state_.replay.EventList.Count())));
    QVERIFY(ProgressOf(window) == nullptr);
    QCOMPARE(window.isVisible(), !closing);
    QVERIFY(window.isEnabled());
    if (closing) {
      // A window closing tells nothing more.
      QVERIFY(answered.messages.isEmpty());
    } else {
      QVERIFY(!answered.messages.isEmpty());
      QVERIFY2(answered.messages.back().endsWith(QStringLiteral("the load was cancelled")),
               qPrintable(answered.messages.back()));
    }
  }

 private:
  // A fresh window over state_ with the pump's timing, shown; null when the
  // platform never shows it.
  std::unique_ptr<TForm1> ShownWindow(std::unique_ptr<ScriptedDialogs> dialogs,
                                      LoadPump::Timing timing) {
    auto window = std::make_unique<TForm1>(state_, std::move(dialogs),
                                           dir_.path().toStdString() + "/", timing);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
  }

  // Opens the log in a fresh window with the pump's timing; the window's
  // events during the load are seen through a timer due at once, and the
  // paints of Image1 that the load lets through counted when asked.
  std::optional<SeenDuringLoad> OpenWith(LoadPump::Timing timing, PaintCounter* paints = nullptr) {
    state_ = ProgramState{};
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs->openAnswer = path_;
    const std::unique_ptr<TForm1> shown = ShownWindow(std::move(dialogs), timing);
    if (shown == nullptr) return std::nullopt;
    TForm1& window = *shown;
    QCoreApplication::processEvents();
    std::optional<SeenDuringLoad> seen;
    bool loading = true;
    QTimer::singleShot(0, &window, [&] {
      if (!loading) return;
      QProgressDialog* progress = ProgressOf(window);
      seen = progress == nullptr
                 ? SeenDuringLoad{}
                 : SeenDuringLoad{progress->isVisible(), progress->labelText(), progress->value()};
      if (paints != nullptr) {
        // As an expose would: the image must paint before the load ends.
        auto* image = window.findChild<QWidget*>(QStringLiteral("Image1"));
        image->installEventFilter(paints);
        image->update();
      }
    });
    QTimer lastValue;
    QObject::connect(&lastValue, &QTimer::timeout, [&] {
      if (QProgressDialog* progress = ProgressOf(window)) lastValueSeen_ = progress->value();
    });
    lastValue.start(0);
    window.findChild<QAction*>(QStringLiteral("File1"))->trigger();
    loading = false;
    lastValue.stop();
    if (paints != nullptr)
      window.findChild<QWidget*>(QStringLiteral("Image1"))->removeEventFilter(paints);
    QCoreApplication::processEvents();
    progressAfter_ = ProgressOf(window) != nullptr;
    return seen;
  }

  QTemporaryDir dir_;
  QString path_;
  ProgramState state_;
  bool progressAfter_ = false;
  int lastValueSeen_ = -1;
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::LoadProgressTest);
#include "load_progress_test.moc"
