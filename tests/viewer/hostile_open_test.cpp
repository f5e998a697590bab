// Logs no game writes, through the menu command "&Open": each one loads to
// the end with what the log rules store, the window comes back, and a
// message box names the file and the reason when the user must learn
// something.
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <memory>
#include <string>

#include "support/fifo_writer.h"
#include "support/hostile_logs.h"
#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

QStringList AsShown(const std::vector<std::string>& lines) {
  QStringList shown;
  // The event log shows the log's bytes in the single-byte character set.
  for (const std::string& line : lines) shown << QString::fromLatin1(line);
  return shown;
}

QString FailingFile(const HostileCase& c, const std::string& log, const ViewerRig& rig) {
  if (c.complaint == Complaint::kLog) return QString::fromStdString(log);
  return rig.MapDir() + QString::fromStdString(HostileMapFileName());
}

}  // namespace

class HostileOpenTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { rig_ = ViewerRig::Shown(); }
  void cleanup() { rig_.reset(); }

  void loadsWhatTheRulesStore_data() {
    QTest::addColumn<int>("index");
    const std::vector<HostileCase>& cases = HostileCases();
    for (size_t i = 0; i < cases.size(); ++i) {
      QTest::newRow(cases[i].name.c_str()) << static_cast<int>(i);
    }
  }

  void loadsWhatTheRulesStore() {
    QFETCH(int, index);
    const HostileCase c = AsTheViewerOpensIt(HostileCases()[static_cast<size_t>(index)]);
    const std::string log = Place(c);
    if (c.place == LogPlace::kUnreadableFile && StillReadable(log)) {
      QSKIP("this user (root) reads the file whatever its permissions");
    }
    // The viewer opens files only: a FIFO, as the log or as the map, is
    // refused without waiting for a writer that never comes.
    std::unique_ptr<FifoWriter> rescue;
    if (c.place == LogPlace::kFifo) rescue = std::make_unique<FifoWriter>(log, "", kRescueDelay);
    if (c.map == MapFault::kFifo) {
      rescue = std::make_unique<FifoWriter>(
          (rig_->MapDir() + QString::fromStdString(HostileMapFileName())).toStdString(), "",
          kRescueDelay);
    }
    rig_->Open(QString::fromStdString(log));
    if (rescue != nullptr) QVERIFY2(!rescue->FoundAReader(), "the Open waited for a FIFO");

    QVERIFY(rig_->window->isEnabled());
    QCOMPARE(rig_->EventLog(), AsShown(c.eventLog));
    const SampleList& samples = rig_->state.replay.EventList;
    QCOMPARE(samples.Count(), c.samples);
    for (const ExpectedValue& v : c.values) {
      const double actual = FieldValue(samples[v.sample], v.field);
      QVERIFY2(SameValue(v.field, actual, v.value),
               qPrintable(QStringLiteral("sample %1 %2: %3 instead of %4")
                              .arg(v.sample)
                              .arg(FieldName(v.field))
                              .arg(actual)
                              .arg(v.value)));
    }
    if (c.opened) QCOMPARE(rig_->Find<QLabel>("Label10")->text(), QString::fromStdString(c.total));
    for (const auto& [slot, name] : c.names) {
      QCOMPARE(rig_->state.replay.PlayerNames[static_cast<size_t>(slot)], name);
    }
    ExpectComplaint(c, log);
  }

  // The slider ignores a new maximum below its minimum, so the range runs
  // from the first time on and the window still draws.
  void timesGoingBackwardsKeepTheRangeFromTheFirstTime() {
    for (const HostileCase& c : HostileCases()) {
      if (c.name != "TimesThatGoBackwards") continue;
      rig_->Open(QString::fromStdString(Place(c)));
      auto* slider = rig_->Find<QSlider>("TrackBar1");
      QCOMPARE(slider->minimum(), 100);
      QCOMPARE(slider->maximum(), 3000);
      QCOMPARE(slider->value(), 100);
      QCOMPARE(rig_->state.view.TimePos, 100);
      QVERIFY(rig_->dialogs->errors.isEmpty());
      return;
    }
    QFAIL("the case of times going backwards is gone from the table");
  }

 private:
  std::string Place(const HostileCase& c) const {
    return PlaceHostileCase(c, rig_->dir_.path().toStdString(), rig_->MapDir().toStdString());
  }

  void ExpectComplaint(const HostileCase& c, const std::string& log) const {
    QVERIFY2(rig_->dialogs->errors.isEmpty(), qPrintable(rig_->dialogs->errors.join('\n')));
    const QStringList& messages = rig_->dialogs->messages;
    if (c.complaint == Complaint::kNone) {
      QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
      return;
    }
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(FailingFile(c, log, *rig_)), qPrintable(messages[0]));
    for (const std::string& word : c.reasonWords) {
      QVERIFY2(messages[0].contains(QString::fromStdString(word)), qPrintable(messages[0]));
    }
    if (c.complaint == Complaint::kMap) QCOMPARE(rig_->state.replay.MapIndex, -1);
  }

  std::unique_ptr<ViewerRig> rig_;
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::HostileOpenTest);
#include "hostile_open_test.moc"
