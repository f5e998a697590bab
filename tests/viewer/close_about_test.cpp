// Closing the main window, and the About box shown from the Help menu.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <optional>

#include "shell/qt/AboutUnit.h"
#include "viewer/modal_watch.h"
#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

const char* const kThreeSampleLog =
    "Vorhelm multiplayer session log\n"
    "time:1\n"
    "P1X:5\nP1Y:0\nP1Z:5\n"
    "time:2\n"
    "P1X:6\nP1Y:0\nP1Z:6\n"
    "P2X:9\nP2Y:0\nP2Z:9\n";

const QString kMemoText = QStringLiteral(
    "Click on the Map to pan.\n"
    "Use the scroller at the bottom to scan through the \n"
    "recording.");

}  // namespace

class CloseAboutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Closing the main window would otherwise end the application under
    // the tests that follow.
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void init() { rig_ = ViewerRig::Shown(); }
  void cleanup() {
    AboutBox = nullptr;
    rig_.reset();
  }

  void closeEmptiesTheSampleList_data() {
    QTest::addColumn<bool>("loaded");
    QTest::newRow("with a log loaded") << true;
    QTest::newRow("with nothing loaded") << false;
  }
  void closeEmptiesTheSampleList() {
    QFETCH(bool, loaded);
    if (loaded) {
      rig_->Open(rig_->WriteLog(QStringLiteral("three.log"), QString::fromLatin1(kThreeSampleLog)));
      QCOMPARE(rig_->state.replay.EventList.Count(), size_t{3});
    }
    QVERIFY(rig_->window->close());
    QVERIFY(!rig_->window->isVisible());
    QCOMPARE(rig_->state.replay.EventList.Count(), size_t{0});
    QVERIFY(rig_->dialogs->errors.isEmpty());
  }

  // The close cancels the load at its next round of messages, and goes
  // through once the load has ended, without a box about the cancel.
  void closeWhileALogLoadsCancelsItAndCloses() {
    rig_.reset();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three.log"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kThreeSampleLog);
    file.close();
    ProgramState state;
    auto scripted = std::make_unique<ScriptedDialogs>();
    scripted->openAnswer = path;
    const ScriptedDialogs& answered = *scripted;
    // Let messages through at every line that allows it.
    const LoadPump::Timing everyLine{std::chrono::milliseconds(0), std::chrono::milliseconds(500)};
    TForm1 window(state, std::move(scripted), dir.path().toStdString() + "/", everyLine);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    std::optional<bool> closedDuringLoad;
    QTimer::singleShot(0, &window, [&] { closedDuringLoad = window.close(); });
    window.findChild<QAction*>(QStringLiteral("File1"))->trigger();
    QVERIFY2(closedDuringLoad.has_value(), "the close never came during the load");
    QVERIFY(!*closedDuringLoad);  // not while the load still ran
    QVERIFY(!window.isVisible());
    // The first round of messages comes before the first line is read.
    QCOMPARE(EventLogOf(window), QStringList({"Open File", "Entries:", "0", "Closing"}));
    QCOMPARE(state.replay.EventList.Count(), size_t{0});
    QCoreApplication::processEvents();
    QVERIFY(answered.messages.isEmpty());
    QVERIFY(answered.errors.isEmpty());
  }

  void aboutBoxShownTwiceKeepsItsText() {
    TAboutBox box;
    AboutBox = &box;
    auto* memo = box.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo);
    QCOMPARE(memo->toPlainText(), kMemoText);

    QWidget* firstShown = nullptr;
    ModalWatch first([&](QWidget* shown) {
      firstShown = shown;
      memo->moveCursor(QTextCursor::End);
      QTest::keyClicks(memo, QStringLiteral(" Seen."));
      QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    rig_->TriggerAction("About1");
    QVERIFY(first.Acted());
    QVERIFY(!first.LeftOpen());
    QCOMPARE(firstShown, &box);
    QCOMPARE(box.result(), 1);
    QVERIFY(!box.isVisible());

    QWidget* secondShown = nullptr;
    QString shownText;
    ModalWatch second([&](QWidget* shown) {
      secondShown = shown;
      shownText = memo->toPlainText();
      box.close();  // the close box ends the showing as well
    });
    rig_->TriggerAction("About1");
    QVERIFY(second.Acted());
    QVERIFY(!second.LeftOpen());
    QCOMPARE(secondShown, &box);
    QCOMPARE(shownText, kMemoText + " Seen.");
    QVERIFY(!box.isVisible());
    QVERIFY(rig_->dialogs->errors.isEmpty());
  }

 private:
  std::unique_ptr<ViewerRig> rig_;
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::CloseAboutTest);
#include "close_about_test.moc"
