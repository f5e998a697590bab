// The mouse wheel, Zoom to Fit and seeking from the event log, on the
// real window.
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include "render/screen_mapping.h"
#include "shell/qt/replay_image.h"
#include "viewer/redraw_probe.h"
#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

// Three players far apart, over three seconds, with event lines between.
const char* const kSpreadLog =
    "GotMultiplayerInfo Level: Test Range MultiplayType: CTF\n"
    "SetScriptPath Level7\\Scripts\\\n"
    "time:10.5\n"
    "P0X:-9000\nP0Y:0\nP0Z:2500\n"
    "P1X:14000\nP1Y:0\nP1Z:-700\n"
    "Setting up message: Ann has joined the game\n"
    "time:11.5\n"
    "P2X:300\nP2Y:0\nP2Z:-4000\n"
    "Setting up message: Bo has joined the game\n"
    "Setting up message: Cy has joined the game\n"
    "time:12.5\n"
    "P0X:-8000\nP0Y:0\nP0Z:2600\n";

void Wheel(QWidget& widget, int angleDelta) {
  const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
  QWheelEvent turn(at, widget.mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &turn);
}

}  // namespace

class ZoomSeekTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    rig_ = ViewerRig::Shown();
    QVERIFY(rig_->Activate());
    image_ = rig_->Find<ReplayImage>("Image1");
  }
  void cleanup() { rig_.reset(); }

  void eachNotchOfTheWheelIsOneZoomButtonPress() {
    rig_->ResizeImage(650, 400);
    RedrawProbe probe(*rig_);
    probe.Arm();
    Wheel(*image_, 120);
    // 0.03 * 1.1 as stored, about the centre as the button does it.
    QCOMPARE(rig_->state.view.Zoom, 0x1.0e5604p-5f);
    QCOMPARE(QPoint(rig_->state.view.OriginX, rig_->state.view.OriginY), QPoint(847, 640));
    QVERIFY(probe.Redrawn());
    Wheel(*image_, -120);
    QCOMPARE(rig_->state.view.Zoom, 0.03f);
    // A fine-grained wheel counts its small turns up to a notch.
    Wheel(*image_, 60);
    QCOMPARE(rig_->state.view.Zoom, 0.03f);
    Wheel(*image_, 60);
    QCOMPARE(rig_->state.view.Zoom, 0x1.0e5604p-5f);
    Wheel(*image_, -360);
    QCOMPARE(rig_->state.view.Zoom, static_cast<float>(0x1.0e5604p-5f / 1.1L / 1.1L / 1.1L));
  }

  void zoomToFitShowsEverySampleInsideTheImage() {
    rig_->Open(rig_->WriteLog("spread.log", kSpreadLog));
    for (const QSize size : {QSize(650, 400), QSize(300, 500)}) {
      rig_->ResizeImage(size.width(), size.height());
      QTest::keyClick(image_, Qt::Key_F);
      const QImage& picture = rig_->window->ReplayPicture();
      const SampleList& samples = rig_->state.replay.EventList;
      for (size_t i = 0; i < samples.Count(); ++i) {
        const ScreenPoint at = MapToScreen(rig_->state.view, samples[i]);
        QVERIFY2(QRect(QPoint(), size).contains(at.x, at.y), qPrintable(QString::number(i)));
        // Drawn there: a track point or a marker in the team's colour.
        QVERIFY(picture.pixelColor(at.x, at.y) != QColor(Qt::black));
      }
    }
  }

  void doubleClickingAnEventLineMovesTheTimeSliderThere() {
    rig_->Open(rig_->WriteLog("spread.log", kSpreadLog));
    auto* slider = rig_->Find<QSlider>("TrackBar1");
    auto* log = rig_->Find<QListView>("ListBox1");
    // Lines 5 to 7 are the numbered event lines 1 to 3.
    QCOMPARE(log->model()->index(5, 0).data().toString(),
             QStringLiteral("#   1 (10.5secs)  Ann has joined the game"));
    const std::pair<int, int> clicks[] = {{6, 12}, {5, 11}, {7, 12}, {0, 12}, {8, 12}, {4, 12}};
    for (const auto& [row, position] : clicks) {
      const QModelIndex line = log->model()->index(row, 0);
      log->scrollTo(line);
      // A double click as the platform reports it: a click, then the second
      // press as a double click.
      const QPoint at = log->visualRect(line).center();
      QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(log->viewport(), Qt::LeftButton, {}, at);
      QCOMPARE(slider->value(), position);
      QCOMPARE(rig_->state.view.TimePos, position);
    }
    QVERIFY(rig_->dialogs->errors.isEmpty());
  }

 private:
  std::unique_ptr<ViewerRig> rig_;
  ReplayImage* image_ = nullptr;
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::ZoomSeekTest);
#include "zoom_seek_test.moc"
