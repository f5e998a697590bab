// The menu command "&Open" through a stand-in for the open dialog.
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

// Samples from 10.7 to 250.2 seconds, a join and a flag capture, on a
// level without a map.
const char* const kMatchLog =
    "Vorhelm multiplayer session log\n"
    "GotMultiplayerInfo Level: Test Range MultiplayType: CTF\n"
    "SetScriptPath Level7\\Scripts\\\n"
    "time:10.7\n"
    "P2X:120.5\n"
    "P2Y:40\n"
    "P2Z:-310.75\n"
    "Setting up message: Ann has joined the game\n"
    "time:100\n"
    "P3X:0\n"
    "P3Y:10\n"
    "P3Z:0\n"
    "time:250.2\n"
    "Dialog XANPlayDLG(sbrcaptu) queued\n"
    "P2X:130\n"
    "P2Y:40\n"
    "P2Z:-300\n";

// The event log list after kMatchLog loads. The level name keeps its trailing space, and the level
// number 7 matches the script path's Level7.
const QStringList kMatchEventLog = {"Open File",
                                    "Level Name:",
                                    "Test Range ",
                                    "Level No:",
                                    "7",
                                    "#   1 (10.7secs)  Ann has joined the game",
                                    "#   2 (250.2secs) Replay: Blue Team Captured the Flag",
                                    "Entries:",
                                    "3",
                                    "Closing"};

// A two-sample log, at 1 and 2 seconds, after one script path line per level. MapLog({"128",
// "133"}) names level 128 and then 133, and the maps test finds the map index at 1, the second
// level.
QString MapLog(const QStringList& levels) {
  QString log = QStringLiteral("time:1\n");
  for (const QString& level : levels) log += "SetScriptPath Level" + level + "\\Scripts\\\n";
  return log + "P1X:5\nP1Y:0\nP1Z:5\ntime:2\nP1X:6\nP1Y:0\nP1Z:6\n";
}

}  // namespace

// Like the other viewer tests, each test starts from a freshly shown rig, which cleanup destroys.
class OpenTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { rig_ = ViewerRig::Shown(); }
  void cleanup() { rig_.reset(); }

  // The slider takes whole seconds from the first and last samples, 10.7 and 250.2, giving 10 to
  // 250. Label10's text matches their 239.5-second difference carried in single precision.
  void loadFillsTheEventLogAndSetsTheSlider() {
    rig_->Open(rig_->WriteLog("match.log", kMatchLog));
    QCOMPARE(rig_->dialogs->openDialogs, 1);
    QCOMPARE(rig_->EventLog(), kMatchEventLog);
    auto* slider = rig_->Find<QSlider>("TrackBar1");
    QCOMPARE(slider->minimum(), 10);
    QCOMPARE(slider->maximum(), 250);
    QCOMPARE(slider->value(), 10);
    QCOMPARE(slider->tickInterval(), 60);
    // The last redraw came from the position moving into the new range.
    QCOMPARE(rig_->state.view.TimePos, 10);
    QCOMPARE(rig_->Find<QLabel>("Label10")->text(), QStringLiteral("239.499997138977"));
    QCOMPARE(rig_->state.replay.EventList.Count(), size_t{3});
    QCOMPARE(rig_->state.replay.PlayerNames[3], std::string(" Ann"));
    QVERIFY(rig_->window->isEnabled());
    QVERIFY(rig_->dialogs->messages.isEmpty());
    QVERIFY(rig_->dialogs->errors.isEmpty());
  }

  void loadRecentresTheOriginOnTheVisibleImage() {
    rig_->ResizeImage(651, 401);
    rig_->Open(rig_->WriteLog("match.log", kMatchLog));
    // These are half of 651 by 401 in integer division: 325 and 200.
    QCOMPARE(rig_->state.view.OriginX, 325);
    QCOMPARE(rig_->state.view.OriginY, 200);
  }

  void cancelledDialogChangesNothing() {
    rig_->Open(rig_->WriteLog("match.log", kMatchLog));
    rig_->Find<QSlider>("TrackBar1")->setValue(120);
    rig_->dialogs->openAnswer.reset();
    rig_->TriggerAction("File1");
    // The second dialog is cancelled, so the first load stands, down to the slider position the
    // test set.
    QCOMPARE(rig_->dialogs->openDialogs, 2);
    QCOMPARE(rig_->EventLog(), kMatchEventLog);
    QCOMPARE(rig_->Find<QSlider>("TrackBar1")->value(), 120);
    QCOMPARE(rig_->Find<QLabel>("Label10")->text(), QStringLiteral("239.499997138977"));
    QCOMPARE(rig_->state.replay.EventList.Count(), size_t{3});
    QVERIFY(rig_->window->isEnabled());
  }

  void fileThatCannotBeOpenedLeavesAnEmptyReplay() {
    rig_->Open(rig_->WriteLog("match.log", kMatchLog));
    rig_->Find<QSlider>("TrackBar1")->setValue(120);
    const QString missing = rig_->dir_.filePath(QStringLiteral("no such.log"));
    rig_->Open(missing);
    // The failed open empties the events but leaves Label10's text from the earlier load.
    QCOMPARE(rig_->EventLog(), QStringList({"Open File", "Error Opening File"}));
    QCOMPARE(rig_->state.replay.EventList.Count(), size_t{0});
    auto* slider = rig_->Find<QSlider>("TrackBar1");
    // The range stays the last load's; the position went back to its start.
    QCOMPARE(slider->minimum(), 10);
    QCOMPARE(slider->maximum(), 250);
    QCOMPARE(slider->value(), 10);
    QCOMPARE(rig_->Find<QLabel>("Label10")->text(), QStringLiteral("239.499997138977"));
    QVERIFY(rig_->window->isEnabled());
    QCOMPARE(rig_->dialogs->messages.size(), 1);
    QVERIFY(rig_->dialogs->messages[0].contains(missing));
  }

  void missingMapIsReportedOnceAndTheLogStillLoads() {
    // Level 128 is named twice and has no map file, yet only one message names the missing file.
    rig_->Open(rig_->WriteLog("map.log", MapLog({"128", "128"})));
    QCOMPARE(rig_->dialogs->messages.size(), 1);
    QVERIFY(rig_->dialogs->messages[0].contains(rig_->MapDir() + "map128 - cinder flats.bmp"));
    QVERIFY(rig_->dialogs->messages[0].contains("No such file"));
    // -1 means no map is shown; the load still ends with its entry count.
    QCOMPARE(rig_->state.replay.MapIndex, -1);
    QCOMPARE(rig_->EventLog().mid(rig_->EventLog().size() - 3),
             QStringList({"Entries:", "2", "Closing"}));
    // The map boxes keep their text.
    QCOMPARE(rig_->Find<QLineEdit>("Edit3")->text(), QStringLiteral("-240"));
    QCOMPARE(rig_->Find<QLineEdit>("Edit5")->text(), QStringLiteral("80"));
    QVERIFY(rig_->window->isEnabled());
  }

  void mapsBesideTheProgramAreLoadedWithTheirCalibration() {
    rig_->WriteMap(QStringLiteral("map128 - cinder flats.bmp"));
    rig_->WriteMap(QStringLiteral("map133 - stonekeep.bmp"));
    rig_->Open(rig_->WriteLog("maps.log", MapLog({"128", "133"})));
    QVERIFY2(rig_->dialogs->messages.isEmpty(), qPrintable(rig_->dialogs->messages.join('\n')));
    // Both map files exist, so no message appears, both bitmaps load, and the index is that of the
    // second level named.
    QCOMPARE(rig_->state.replay.MapIndex, 1);
    QVERIFY(rig_->state.tables.MapTable[0].bitmap != nullptr);
    QVERIFY(rig_->state.tables.MapTable[1].bitmap != nullptr);
    // These values replace the -240 and 80 that Edit3 and Edit5 keep when no map loads.
    const std::pair<const char*, const char*> boxes[] = {
        {"Edit5", "15"}, {"Edit6", "15"}, {"Edit3", "570"}, {"Edit4", "800"}};
    for (const auto& [name, text] : boxes) {
      QCOMPARE(rig_->Find<QLineEdit>(name)->text(), QString::fromLatin1(text));
    }
  }

  void failingRedrawDuringALoadIsShownAndTheWindowComesBack() {
    rig_->Find<QLineEdit>("Edit5")->setText(QStringLiteral("abc"));
    rig_->Open(rig_->WriteLog("match.log", kMatchLog));
    // This is polled because the error box may come after Open returns. The bad box text makes the
    // redraw fail, not the load.
    QTRY_COMPARE(rig_->dialogs->errors, QStringList("'abc' is not a valid floating point value"));
    QVERIFY(rig_->window->isEnabled());
    // The load itself went through before the redraw failed.
    QCOMPARE(rig_->state.replay.EventList.Count(), size_t{3});
  }

 private:
  std::unique_ptr<ViewerRig> rig_;
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::OpenTest);
#include "open_test.moc"
