// Opening a log without the Open dialog: named on the command line or
// dropped on the window; and where the dialog starts.
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSlider>
#include <QTest>
#include <QUrl>
#include <memory>
#include <string>

#include "platform/qt/qt_bitmap.h"
#include "shell/qt/command_line.h"
#include "shell/qt/startup_log.h"
#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

// A two-sample log, at 10.5 and 20.5 seconds, with one join message between them; kLoaded is the
// event log list that loading it leaves, whichever way it is opened.
const char* const kLog =
    "time:10.5\nP1X:5\nP1Y:0\nP1Z:5\n"
    "Setting up message: Ann has joined the game\n"
    "time:20.5\nP1X:6\nP1Y:0\nP1Z:6\n";

const QStringList kLoaded = {"Open File", "#   1 (10.5secs)  Ann has joined the game",
                             "Entries:", "2", "Closing"};

// Drags files over the window and drops them, as a file manager does.
bool Drop(QWidget& window, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  const QPoint at(window.width() / 2, window.height() / 2);
  // The drag enters first, at the window's centre; a window that refuses the enter gets no drop,
  // so the helper stops there and reports false.
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &drop);
  // The open runs once the drop is over.
  QCoreApplication::processEvents();
  // True when the window took the drop itself. The several-files and folder tests expect true even
  // though nothing opens.
  return drop.isAccepted();
}

}  // namespace

// init gives each test a freshly shown rig and cleanup destroys it, so no log, start folder or
// message carries over from one test to the next.
class OpenAnywhereTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { rig_ = ViewerRig::Shown(); }
  void cleanup() { rig_.reset(); }

  // Each row is a whole argument list with the program name first. log is the path expected and
  // error the message expected; each is null when there is none. After "--" a leading dash no
  // longer marks an option, so "-x.log" is read as the log.
  void theCommandLineNamesOneLogAtMost_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("log");
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("error");
    const QString none;
    QTest::newRow("nothing") << QStringList{"vhreplay"} << none << false << none;
    QTest::newRow("a log") << QStringList{"vhreplay", "Error.log"} << "Error.log" << false << none;
    QTest::newRow("a log named like an option")
        << QStringList{"vhreplay", "--", "-x.log"} << "-x.log" << false << none;
    QTest::newRow("help") << QStringList{"vhreplay", "--help"} << none << true << none;
    QTest::newRow("two logs") << QStringList{"vhreplay", "a.log", "b.log"} << none << false
                              << "One log at most can be opened at start-up.";
    QTest::newRow("an unknown option")
        << QStringList{"vhreplay", "--play"} << none << false << "Unknown option 'play'.";
  }
  void theCommandLineNamesOneLogAtMost() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, log);
    QFETCH(bool, help);
    QFETCH(QString, error);
    const ViewerArguments read = ReadViewerArguments(arguments);
    // An absent log becomes a null string, which equals the null in the rows that expect none.
    QCOMPARE(read.log.value_or(QString()), log);
    QCOMPARE(read.help, help);
    QCOMPARE(read.error, error);
    QVERIFY(read.usage.contains(QStringLiteral("[LOG]")));
  }

  // The path goes through the same argument reader as at start-up and then straight to
  // OpenLogFile. Zero dialogs shows the dialog was skipped. 20 and 10 are the whole seconds of the
  // samples at 20.5 and 10.5.
  void aLogNamedOnTheCommandLineOpensWithoutTheDialog() {
    const QString path = rig_->WriteLog("match.log", kLog);
    rig_->window->OpenLogFile(*ReadViewerArguments({"vhreplay", path}).log);
    QCOMPARE(rig_->EventLog(), kLoaded);
    QCOMPARE(rig_->dialogs->openDialogs, 0);
    QCOMPARE(rig_->Find<QSlider>("TrackBar1")->maximum(), 20);
    QCOMPARE(rig_->state.view.TimePos, 10);
    QVERIFY(rig_->dialogs->messages.isEmpty());
  }

  // As `vhreplay LOG` starts: the log loads while the window is built, then
  // opens. The window ends as after the Open command, map and all. The load
  // is the window module's, with its image readers, or the program's before
  // the module is in, which leaves a plain BMP for the window to decode and
  // any other map, with the whole log, to the Open.
  void aLogLoadedWhileTheWindowIsBuiltOpensAsAnyOther_data() {
    QTest::addColumn<QString>("log");
    QTest::addColumn<bool>("decoderAtHand");
    QTest::addColumn<QByteArray>("mapFormat");
    // The script path names level 128, so both windows look up the map file for 128 that the test
    // writes below.
    const QString match = QStringLiteral("SetScriptPath      128\n") + SteadyMatch();
    for (const bool decoder : {true, false}) {
      const char* const by = decoder ? "by the module" : "by the program";
      // Six rows, three cases for each loader. The PNG rows store PNG data under the same .bmp
      // name.
      QTest::addRow("a match over a map, %s", by) << match << decoder << QByteArray("BMP");
      QTest::addRow("a match over a map in another format, %s", by)
          << match << decoder << QByteArray("PNG");
      QTest::addRow("no such file, %s", by) << QString() << decoder << QByteArray("BMP");
    }
  }
  void aLogLoadedWhileTheWindowIsBuiltOpensAsAnyOther() {
    QFETCH(QString, log);
    QFETCH(bool, decoderAtHand);
    QFETCH(QByteArray, mapFormat);
    // A null log marks the missing-file row: the path points into the rig's folder at a file that
    // is never written.
    const QString path = log.isNull() ? rig_->dir_.filePath(QStringLiteral("no such.log"))
                                      : rig_->WriteLog("match.log", log);
    // A second rig whose window is shown only after the preload below has run, as at start-up.
    // rig_ is the reference that opens the same path the ordinary way.
    ViewerRig preloaded;
    // Each window reads the maps from its own folder, as its preload does.
    for (const ViewerRig* rig : {rig_.get(), &preloaded}) {
      rig->WriteMap(QStringLiteral("map128 - cinder flats.bmp"), mapFormat.constData());
    }
    const std::string mapDir = preloaded.MapDir().toStdString();
    // With the decoder at hand, the start-up preload is used. Without it, a LogPreload is built
    // directly with a default BitmapLoader.
    const std::unique_ptr<LogPreload> preload =
        decoderAtHand
            ? StartupLogPreload(path, preloaded.state, mapDir)
            : std::make_unique<LogPreload>(QFile::encodeName(path).toStdString(), preloaded.state,
                                           mapDir, LogPreload::BitmapLoader());
    preloaded.Show();
    preloaded.window->OpenPreloadedLog(*preload);
    rig_->window->OpenLogFile(path);
    // The map index is 0 when the log names level 128 and -1 when the file does not exist.
    QCOMPARE(rig_->state.replay.MapIndex, log.isNull() ? -1 : 0);
    QCOMPARE(preloaded.EventLog(), rig_->EventLog());
    QCOMPARE(preloaded.dialogs->messages, rig_->dialogs->messages);
    QCOMPARE(preloaded.state.replay.EventList.Count(), rig_->state.replay.EventList.Count());
    QCOMPARE(preloaded.state.replay.MapIndex, rig_->state.replay.MapIndex);
    QCOMPARE(preloaded.Find<QSlider>("TrackBar1")->maximum(),
             rig_->Find<QSlider>("TrackBar1")->maximum());
    QCOMPARE(preloaded.window->ReplayPicture(), rig_->window->ReplayPicture());
    // The maps as the window's reader decodes them.
    const auto pixels = [](const ViewerRig& rig, size_t map) {
      const auto* bitmap =
          dynamic_cast<const QtBitmap*>(rig.state.tables.MapTable[map].bitmap.get());
      return bitmap != nullptr ? bitmap->Image() : QImage();
    };
    for (size_t map = 0; map < static_cast<size_t>(kMapCount); ++map) {
      QCOMPARE(pixels(preloaded, map), pixels(*rig_, map));
    }
    // Map 0 has pixels exactly when the log exists, for both loaders and both formats.
    QCOMPARE(pixels(preloaded, 0).isNull(), log.isNull());
    QCOMPARE(preloaded.window->isEnabled(), true);
  }

  // A direct open of a missing file gives the same two event log lines and the same single
  // message, naming the path, as the dialog route does.
  void aLogThatCannotBeOpenedIsReportedAsAfterTheDialog() {
    const QString missing = rig_->dir_.filePath(QStringLiteral("no such.log"));
    rig_->window->OpenLogFile(missing);
    QCOMPARE(rig_->EventLog(), QStringList({"Open File", "Error Opening File"}));
    QCOMPARE(rig_->dialogs->messages.size(), 1);
    QVERIFY(rig_->dialogs->messages[0].contains(missing));
  }

  void aDroppedFileOpens() {
    const QString path = rig_->WriteLog("dropped.log", kLog);
    QVERIFY(Drop(*rig_->window, {QUrl::fromLocalFile(path)}));
    QCOMPARE(rig_->EventLog(), kLoaded);
    QCOMPARE(rig_->dialogs->openDialogs, 0);
    QVERIFY(rig_->dialogs->messages.isEmpty());
  }

  void severalFilesOrAFolderDroppedOpenNothingAndSayWhy_data() {
    QTest::addColumn<bool>("twoFiles");
    QTest::addColumn<QString>("message");
    QTest::newRow("two files") << true
                               << QStringLiteral(
                                      "Drop one log file at a time; nothing was opened.");
    QTest::newRow("a folder") << false
                              << QStringLiteral("is a folder; drop one log file to open it.");
  }
  void severalFilesOrAFolderDroppedOpenNothingAndSayWhy() {
    QFETCH(bool, twoFiles);
    QFETCH(QString, message);
    const QString path = rig_->WriteLog("dropped.log", kLog);
    // Two copies of one URL count as two files; the folder row drops the rig's own directory.
    const QList<QUrl> urls = twoFiles
                                 ? QList<QUrl>{QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}
                                 : QList<QUrl>{QUrl::fromLocalFile(rig_->dir_.path())};
    QVERIFY(Drop(*rig_->window, urls));
    QCOMPARE(rig_->dialogs->messages.size(), 1);
    // Only the end of the message is compared, so whatever precedes it, such as the folder's name,
    // is not checked; the full message is printed when the check fails.
    QVERIFY2(rig_->dialogs->messages[0].endsWith(message), qPrintable(rig_->dialogs->messages[0]));
    QVERIFY(rig_->EventLog().isEmpty());
    QCOMPARE(rig_->state.replay.EventList.Count(), size_t{0});
  }

  // Trace: one.log is the first open, so its dialog starts in the null folder, and two.log's
  // starts in a. three.log opens without a dialog but still moves the start to b, where four.log's
  // dialog starts. The dropped five.log moves it to c, where the final dialog starts.
  void theOpenDialogStartsInTheFolderOfTheLastLogOpened() {
    QDir dir(rig_->dir_.path());
    for (const char* folder : {"a", "b", "c"}) QVERIFY(dir.mkpath(QString::fromLatin1(folder)));
    // Nothing opened yet: the current folder.
    rig_->Open(rig_->WriteLog("a/one.log", kLog));
    rig_->Open(rig_->WriteLog("a/two.log", kLog));
    rig_->window->OpenLogFile(rig_->WriteLog("b/three.log", kLog));
    rig_->Open(rig_->WriteLog("a/four.log", kLog));
    QVERIFY(Drop(*rig_->window, {QUrl::fromLocalFile(rig_->WriteLog("c/five.log", kLog))}));
    // With no answer, the last dialog is cancelled and only its start folder is recorded.
    rig_->dialogs->openAnswer.reset();
    rig_->TriggerAction("File1");
    QCOMPARE(rig_->dialogs->openFolders,
             QStringList({QString(), dir.filePath("a"), dir.filePath("b"), dir.filePath("c")}));
  }

 private:
  std::unique_ptr<ViewerRig> rig_;
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::OpenAnywhereTest);
#include "open_anywhere_test.moc"
