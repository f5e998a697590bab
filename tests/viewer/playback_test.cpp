// The "&Replay" menu's play commands and their keys, on a clock the test
// moves: the ticks come from the window's own timer.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTest>

#include "shell/logic/window_design.h"
#include "shell/qt/replay_image.h"
#include "shell/qt/side_panel.h"
#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

// Every edit box of the window's design.
QStringList EditBoxes() {
  QStringList names;
  for (const design::Control& control : design::AllControls()) {
    // Edit controls are collected by their display names, so the key test covers every box the
    // design declares, seven as it asserts.
    if (control.kind == design::Kind::kEdit) names << DesignText(control.name);
  }
  return names;
}

// Long enough for several of the window's ticks.
constexpr int kTicksMs = 100;

}  // namespace

class PlaybackTest : public QObject {
  Q_OBJECT

 private slots:
  // The window is activated so key clicks reach it. The steady match loads with the slider at its
  // start, 10, and the picture takes focus so plain keys reach the menu's shortcuts.
  void init() {
    rig_ = ViewerRig::Shown();
    QVERIFY(rig_->Activate());
    rig_->Open(rig_->WriteLog("steady.log", SteadyMatch()));
    slider_ = rig_->Find<QSlider>("TrackBar1");
    image_ = rig_->Find<ReplayImage>("Image1");
    QCOMPARE(slider_->value(), 10);
    image_->setFocus();
  }
  void cleanup() { rig_.reset(); }

  void replayMenuShowsEachCommandWithItsKey() {
    struct Entry {
      const char* name;
      const char* caption;
      QStringList keys;
    };
    // The expected commands, in menu order, with their captions and keys. Zoom In answers two keys
    // and Export Clip none.
    const Entry entries[] = {{"PlayPause1", "&Play / Pause", {"Space"}},
                             {"Faster1", "&Faster", {"]"}},
                             {"Slower1", "&Slower", {"["}},
                             {"StepForward1", "Step Forwar&d", {"."}},
                             {"StepBack1", "Step &Back", {","}},
                             {"GoToStart1", "Go to S&tart", {"Home"}},
                             {"GoToEnd1", "Go to &End", {"End"}},
                             {"ZoomToFit1", "&Zoom to Fit", {"F"}},
                             {"ZoomIn1", "Zoom &In", {"+", "="}},
                             {"ZoomOut1", "Zoom &Out", {"-"}},
                             {"SaveFrame1", "Sa&ve Frame as PNG...", {"Ctrl+S"}},
                             {"ExportClip1", "Export &Clip...", {}}};
    auto* menu = rig_->Find<QMenu>("Replay1");
    QVERIFY(menu);
    QList<QAction*> commands;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) commands << action;
    }
    // Separators are left out, so an equal count means no command is missing or extra.
    QCOMPARE(commands.size(), static_cast<qsizetype>(std::size(entries)));
    for (size_t i = 0; i < std::size(entries); ++i) {
      QAction* action = commands[static_cast<qsizetype>(i)];
      QCOMPARE(action->objectName(), QString::fromLatin1(entries[i].name));
      QCOMPARE(action->text(), QString::fromUtf8(entries[i].caption));
      QStringList keys;
      for (const QKeySequence& key : action->shortcuts()) keys << key.toString();
      QCOMPARE(keys, entries[i].keys);
    }
  }

  void spacePlaysAtOneThenFourPositionsASecondAndAgainPauses() {
    Press(Qt::Key_Space);
    QCOMPARE(image_->Indicator(), QStringLiteral("\u25B6 1x"));
    Pass(1.0);
    // The slider follows the moved clock only on the window's next tick, so the check is polled.
    // 2.5 s more then reaches 13.5, shown as 13.
    QTRY_COMPARE(slider_->value(), 11);
    Pass(2.5);
    QTRY_COMPARE(slider_->value(), 13);
    // Each position was drawn by the slider's change handler.
    QCOMPARE(rig_->state.view.TimePos, 13);
    // Each ']' doubles the speed: 1x, then 2x, then 4x.
    Press(Qt::Key_BracketRight);
    Press(Qt::Key_BracketRight);
    QCOMPARE(image_->Indicator(), QStringLiteral("\u25B6 4x"));
    Pass(1.0);  // 13.5 played so far, then four positions
    QTRY_COMPARE(slider_->value(), 17);
    Press(Qt::Key_Space);
    QCOMPARE(image_->Indicator(), QStringLiteral("\u275A\u275A 4x"));
    Pass(10.0);
    QTest::qWait(kTicksMs);
    // While paused, ten seconds of clock and several ticks leave the position at 17.
    QCOMPARE(slider_->value(), 17);
    Press(Qt::Key_BracketLeft);
    Press(Qt::Key_BracketLeft);
    // Halved back to 1x while paused, the indicator shows nothing at all.
    QCOMPARE(image_->Indicator(), QString());
  }

  void playStopsAtTheEndAndStartsAgainFromTheBeginning() {
    // From 97, 60 s at 1x would pass the end, so play stops at 100 and clears the indicator. Space
    // then restarts from the start, 10.
    slider_->setValue(97);
    Press(Qt::Key_Space);
    Pass(60.0);
    QTRY_COMPARE(image_->Indicator(), QString());
    QCOMPARE(slider_->value(), 100);
    QCOMPARE(rig_->state.view.TimePos, 100);
    Press(Qt::Key_Space);
    QCOMPARE(slider_->value(), 10);
    Pass(2.0);
    QTRY_COMPARE(slider_->value(), 12);
  }

  void theUsersMoveOfTheSliderIsWherePlayCarriesOn() {
    Press(Qt::Key_Space);
    slider_->setValue(50);  // as a drag reports it
    // The wait lets a tick take the new position before the clock moves, so the 2 s count from 50.
    QTest::qWait(kTicksMs);
    Pass(2.0);
    QTRY_COMPARE(slider_->value(), 52);
    // While the handle is held, play waits.
    slider_->setSliderDown(true);
    Pass(5.0);
    QTest::qWait(kTicksMs);
    QCOMPARE(slider_->value(), 52);
    slider_->setValue(70);
    slider_->setSliderDown(false);
    // The five seconds the handle was held are not made up: one second after release gives 71, not
    // 76.
    Pass(1.0);
    QTRY_COMPARE(slider_->value(), 71);
  }

  void stepsAndGoToKeysMoveTheTimeSlider() {
    // Period and comma step one position, End and Home jump to 100 and 10, and a step past the end
    // stays at 100.
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Period, 11},  {Qt::Key_Period, 12},
                                             {Qt::Key_Comma, 11},   {Qt::Key_End, 100},
                                             {Qt::Key_Period, 100}, {Qt::Key_Home, 10}};
    for (const auto& [key, position] : steps) {
      Press(key);
      QCOMPARE(slider_->value(), position);
      QCOMPARE(rig_->state.view.TimePos, position);
    }
  }

  void aModalBoxStopsPlay() {
    Press(Qt::Key_Space);
    rig_->Find<QLineEdit>("Edit5")->setText(QStringLiteral("abc"));
    Pass(1.0);
    // The redraw of the next position fails: one error box, and play stops
    // before the box shows, so no later tick piles up more.
    QTRY_COMPARE(rig_->dialogs->errors.size(), 1);
    QCOMPARE(image_->Indicator(), QString());
    Pass(5.0);
    QTest::qWait(kTicksMs);
    QCOMPARE(rig_->dialogs->errors.size(), 1);
    // Play stopped on the failed redraw of 11, so the slider stays there.
    QCOMPARE(slider_->value(), 11);

    rig_->Find<QLineEdit>("Edit5")->setText(QStringLiteral("80"));
    Press(Qt::Key_Space);
    QVERIFY(!image_->Indicator().isEmpty());
    rig_->Open(rig_->WriteLog("again.log", SteadyMatch()));  // the open dialog
    // An open through the dialog also stops play.
    QCOMPARE(image_->Indicator(), QString());
  }

  void keysTypedIntoAnEditBoxGoIntoTheBox() {
    // Apart from the digits, every character here is a playback or zoom key elsewhere. In a
    // focused box each one is plain text.
    const QString typed = QStringLiteral(" 0123456789-.,[]+=Ff");
    const QStringList boxes = EditBoxes();
    QCOMPARE(boxes.size(), 7);
    for (const QString& name : boxes) {
      auto* edit = rig_->Find<QLineEdit>(qPrintable(name));
      edit->setFocus();
      edit->clear();
      QTest::keyClicks(edit, typed);
      QCOMPARE(edit->text(), typed);
      // Home and End move the cursor, and nothing else.
      QTest::keyClick(edit, Qt::Key_Home);
      QCOMPARE(edit->cursorPosition(), 0);
      QTest::keyClick(edit, Qt::Key_End);
      QCOMPARE(edit->cursorPosition(), typed.size());
    }
    QCOMPARE(image_->Indicator(), QString());
    QCOMPARE(slider_->value(), 10);
    // Nothing else changed: no play, position 10, and the zoom still exactly 0.03.
    QCOMPARE(rig_->state.view.Zoom, 0.03f);
  }

  void focusedControlsKeepTheKeysTheyHaveAMeaningFor() {
    auto* span = rig_->Find<QSlider>("TrackBar2");
    span->setFocus();
    // Home and End on the span slider go to its own ends, 0 and 60, with Label3 following, and
    // leave the time slider at 10.
    QTest::keyClick(span, Qt::Key_Home);
    QCOMPARE(span->value(), 0);
    QCOMPARE(rig_->Find<QLabel>("Label3")->text(), QStringLiteral("0"));
    QTest::keyClick(span, Qt::Key_End);
    QCOMPARE(span->value(), 60);
    QCOMPARE(slider_->value(), 10);

    auto* log = rig_->Find<QListView>("ListBox1");
    log->setFocus();
    QTest::keyClick(log, Qt::Key_End);
    // In the event list, End and Home move the current row to the last and the first.
    QCOMPARE(log->currentIndex().row(), log->model()->rowCount() - 1);
    QTest::keyClick(log, Qt::Key_Home);
    QCOMPARE(log->currentIndex().row(), 0);
    QCOMPARE(slider_->value(), 10);

    // On the time slider its own keys and the menu's do the same.
    slider_->setFocus();
    QTest::keyClick(slider_, Qt::Key_End);
    QCOMPARE(slider_->value(), 100);
    QTest::keyClick(slider_, Qt::Key_Home);
    QCOMPARE(slider_->value(), 10);

    auto* names = rig_->Find<QCheckBox>("CheckBoxNames");
    names->setFocus();
    // Space on the checkbox toggles it off rather than playing.
    QTest::keyClick(names, Qt::Key_Space);
    QVERIFY(!names->isChecked());
    QCOMPARE(image_->Indicator(), QString());

    // A click on the picture takes the focus, and Space plays again.
    QTest::mouseClick(image_, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), image_);
    Press(Qt::Key_Space);
    QCOMPARE(image_->Indicator(), QStringLiteral("\u25B6 1x"));
  }

  void theIndicatorIsPaintedOverThePictureButNeverOnIt() {
    rig_->ResizeImage(600, 400);
    const QImage before = rig_->window->ReplayPicture().copy();
    Press(Qt::Key_Space);
    const QImage shown = image_->grab().toImage();
    // Play leaves the picture surface unchanged, so the indicator exists only in what the widget
    // paints.
    QCOMPARE(rig_->window->ReplayPicture(), before);
    // Somewhere in the top-right corner the widget shows what the surface
    // does not hold.
    const QRect corner(600 - 80, 0, 80, 40);
    // The corner is 80 by 40 at the top right of the 600-wide image. More than 50 differing pixels
    // there count as the indicator drawn.
    int differing = 0;
    for (int y = corner.top(); y <= corner.bottom(); ++y) {
      for (int x = corner.left(); x <= corner.right(); ++x) {
        if (shown.pixelColor(x, y) != before.pixelColor(x, y)) ++differing;
      }
    }
    QVERIFY(differing > 50);
    // And nowhere else.
    QCOMPARE(shown.copy(0, 40, 600, 360),
             before.copy(0, 40, 600, 360).convertToFormat(shown.format()));
  }

 private:
  // Keys go to whichever widget has focus, so they take the same route as a user's; when nothing
  // has focus, they go to the window.
  void Press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : rig_->window.get(), key);
  }
  // This only moves the rig's clock; the window sees the new time on its own timer's next tick,
  // hence the polled checks.
  void Pass(double seconds) { rig_->clock.Advance(seconds); }

  std::unique_ptr<ViewerRig> rig_;
  QSlider* slider_ = nullptr;
  ReplayImage* image_ = nullptr;
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::PlaybackTest);
#include "playback_test.moc"
