// Zoom, pan, the two sliders and the display check boxes, driven through
// the real buttons, the image and the sliders.
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "shell/logic/zoom_range.h"
#include "viewer/redraw_probe.h"
#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

// The zoom factors as the window multiplies by them.
constexpr long double kZoomIn = 1.1;
// The factor is kept in long double so the test can work out, at a bound, the step the window
// refuses.
constexpr long double kZoomOut = 1.0L / kZoomIn;

// The drag test presses here so that the press grabs the handle instead of paging the slider.
QPoint HandleCentre(const QSlider& slider) {
  return SliderPart(slider, QStyle::SC_SliderHandle).center();
}

}  // namespace

// Each test gets a newly shown window from init. Fields such as OriginX are written straight into
// the state before the buttons are clicked.
class NavigationTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    rig_ = ViewerRig::Shown();
    probe_ = std::make_unique<RedrawProbe>(*rig_);
  }
  void cleanup() {
    probe_.reset();
    rig_.reset();
  }

  // Zoom keeps the image centre fixed: the new origin is centre + (origin − centre) × factor,
  // truncated. For 650 × 400 with origin 0, 0, zooming in gives 325 − 357.5 → −32 and 200 − 220 =
  // −20. Zooming out gives 325 − 295.45 → 29 and 200 − 181.8 → 18.
  void zoomKeepsTheCentreUpToTruncation_data() {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QString>("button");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<QString>("caption");
    const QString in = QStringLiteral("SpeedButtonZoomIn");
    const QString out = QStringLiteral("SpeedButtonZoomOut");
    // 0.03 * 1.1 and 0.03 / 1.1 as stored; the caption is Edit5's 80 times Zoom.
    const float zoomedIn = 0x1.0e5604p-5f;
    const float zoomedOut = 0x1.bed61cp-6f;
    // 80 × 0.033, worked from the stored float, gives this long decimal rather than 2.64.
    const QString inCaption = QStringLiteral("2.63999998569489");
    const QString outCaption = QStringLiteral("2.18181818723679");
    // -32.500006 and -20.0000037 truncate toward zero, not down.
    QTest::newRow("in, left of centre")
        << QSize(650, 400) << QPoint(0, 0) << in << zoomedIn << QPoint(-32, -20) << inCaption;
    QTest::newRow("out, left of centre")
        << QSize(650, 400) << QPoint(0, 0) << out << zoomedOut << QPoint(29, 18) << outCaption;
    // 325 + 675 × 1.1 = 1067.5, which truncates to 1067; y is already at the centre and stays 200.
    QTest::newRow("in, right of centre")
        << QSize(650, 400) << QPoint(1000, 200) << in << zoomedIn << QPoint(1067, 200) << inCaption;
    QTest::newRow("in, even size, centred")
        << QSize(650, 400) << QPoint(325, 200) << in << zoomedIn << QPoint(325, 200) << inCaption;
    QTest::newRow("out, even size, centred") << QSize(650, 400) << QPoint(325, 200) << out
                                             << zoomedOut << QPoint(325, 200) << outCaption;
    // The centre is at 325.5, 200.5: 324.95 and 199.95 truncate.
    QTest::newRow("in, odd size, centred")
        << QSize(651, 401) << QPoint(325, 200) << in << zoomedIn << QPoint(324, 199) << inCaption;
    // Zooming out from 325 gives 325.5 − 0.5 / 1.1 ≈ 325.05, which truncates back to 325.
    QTest::newRow("out, odd size, centred") << QSize(651, 401) << QPoint(325, 200) << out
                                            << zoomedOut << QPoint(325, 200) << outCaption;
  }
  // The origin is written into the state before the click, so the zoom step starts from it.
  void zoomKeepsTheCentreUpToTruncation() {
    QFETCH(QSize, image);
    QFETCH(QPoint, origin);
    QFETCH(QString, button);
    QFETCH(float, zoom);
    QFETCH(QPoint, expected);
    QFETCH(QString, caption);
    rig_->ResizeImage(image.width(), image.height());
    rig_->state.view.OriginX = origin.x();
    rig_->state.view.OriginY = origin.y();
    probe_->Arm();
    QTest::mouseClick(rig_->Find<QToolButton>(qPrintable(button)), Qt::LeftButton);
    QCOMPARE(rig_->state.view.Zoom, zoom);
    QCOMPARE(QPoint(rig_->state.view.OriginX, rig_->state.view.OriginY), expected);
    QVERIFY(probe_->Redrawn());
    QCOMPARE(rig_->Find<QLabel>("LabelZoom")->text(), caption);
  }

  // Within QCOMPARE's float tolerance, each of these five steps in is undone by one step out, so
  // the values retrace.
  void fiveZoomsInAndOutRetraceTheirValues() {
    auto* in = rig_->Find<QToolButton>("SpeedButtonZoomIn");
    auto* out = rig_->Find<QToolButton>("SpeedButtonZoomOut");
    const std::vector<float> upwards = {0.03f, 0.033f, 0.0363f, 0.03993f, 0.043923f, 0.0483153f};
    QCOMPARE(rig_->state.view.Zoom, upwards[0]);
    for (size_t step = 1; step < upwards.size(); ++step) {
      QTest::mouseClick(in, Qt::LeftButton);
      QCOMPARE(rig_->state.view.Zoom, upwards[step]);
    }
    // The post-decrement walks step from 4 down to 0. It tests 5 > 0, compares against upwards[4],
    // and stops after upwards[0].
    for (size_t step = upwards.size() - 1; step-- > 0;) {
      QTest::mouseClick(out, Qt::LeftButton);
      QCOMPARE(rig_->state.view.Zoom, upwards[step]);
    }
  }

  void fortyZoomsInAndOutDriftFromTheStart() {
    auto* in = rig_->Find<QToolButton>("SpeedButtonZoomIn");
    auto* out = rig_->Find<QToolButton>("SpeedButtonZoomOut");
    for (int i = 0; i < 40; ++i) QTest::mouseClick(in, Qt::LeftButton);
    for (int i = 0; i < 40; ++i) QTest::mouseClick(out, Qt::LeftButton);
    // The rounding of eighty stores does not cancel; 0x1.eb852ep-6 is
    // 0.0300000142.
    QCOMPARE(rig_->state.view.Zoom, 0x1.eb852ep-6f);
    // QCOMPARE on floats is fuzzy and would accept 0.0300000142 as 0.03, so the exact inequality
    // is checked separately.
    QVERIFY(rig_->state.view.Zoom != 0.03f);
  }

  // The factor travels as a double column and is used to work out the step just beyond where the
  // zoom stopped.
  void zoomStopsShortOfItsBounds_data() {
    QTest::addColumn<QString>("towards");
    QTest::addColumn<QString>("back");
    QTest::addColumn<double>("factor");
    QTest::newRow("in, up to the top")
        << QStringLiteral("SpeedButtonZoomIn") << QStringLiteral("SpeedButtonZoomOut")
        << static_cast<double>(kZoomIn);
    QTest::newRow("out, down to the bottom")
        << QStringLiteral("SpeedButtonZoomOut") << QStringLiteral("SpeedButtonZoomIn")
        << static_cast<double>(kZoomOut);
  }
  void zoomStopsShortOfItsBounds() {
    QFETCH(QString, towards);
    QFETCH(QString, back);
    QFETCH(double, factor);
    rig_->ResizeImage(650, 400);
    // A centred origin stays put however far the zoom goes.
    rig_->state.view.OriginX = 325;
    rig_->state.view.OriginY = 200;
    auto* button = rig_->Find<QToolButton>(qPrintable(towards));
    float before = 0;
    int presses = 0;
    // before starts at 0, so the first pass always clicks. The loop ends when a press leaves the
    // zoom unchanged, or after 400 presses.
    for (; presses < 400 && rig_->state.view.Zoom != before; ++presses) {
      before = rig_->state.view.Zoom;
      QTest::mouseClick(button, Qt::LeftButton);
    }
    QVERIFY2(presses < 400, "the zoom never stopped");
    // The zoom is widened to long double so the next step can be worked out at the factor's
    // precision.
    const long double zoom = rig_->state.view.Zoom;
    QVERIFY(std::isfinite(rig_->state.view.Zoom));
    QVERIFY(ZoomInRange(zoom));
    // It stopped at the last step that stays inside, not earlier.
    const long double next = zoom * static_cast<long double>(factor);
    // One more step would leave the range, so the window stopped at the last step it allows.
    QVERIFY(!ZoomInRange(next));

    probe_->Arm();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(probe_->Untouched(), "a refused step must neither clear nor redraw");
    QCOMPARE(rig_->state.view.Zoom, static_cast<float>(zoom));
    QCOMPARE(QPoint(rig_->state.view.OriginX, rig_->state.view.OriginY), QPoint(325, 200));

    // A step back must be accepted, so the refusal happens only at that one bound.
    QTest::mouseClick(rig_->Find<QToolButton>(qPrintable(back)), Qt::LeftButton);
    QVERIFY(rig_->state.view.Zoom != static_cast<float>(zoom));
    QVERIFY(probe_->Redrawn());
    QVERIFY(rig_->dialogs->errors.isEmpty());
  }

  // The centre is the integer half, 325, 200. The origin moves against the click's offset from it:
  // new = origin − (click − centre). For the left edge that is 800 + 325 = 1125 and 600 − (1 −
  // 200) = 799.
  void clickPansThePointUnderThePointerToTheCentre_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QPoint>("expected");
    // Image 651 x 401: the centre is 325, 200; the origin starts at 800, 600.
    QTest::newRow("centre changes nothing")
        << Qt::LeftButton << QPoint(325, 200) << QPoint(800, 600);
    QTest::newRow("one right of centre") << Qt::LeftButton << QPoint(326, 200) << QPoint(799, 600);
    // QTest reads 0, 0 as "the widget's centre", so the corner is one row down.
    QTest::newRow("left edge") << Qt::LeftButton << QPoint(0, 1) << QPoint(1125, 799);
    // 800 − 325 = 475 and 600 − 200 = 400.
    QTest::newRow("bottom right") << Qt::LeftButton << QPoint(650, 400) << QPoint(475, 400);
    // Every mouse button pans the same way: 800 + 225 = 1025 and 600 − 100 = 500.
    QTest::newRow("right button") << Qt::RightButton << QPoint(100, 300) << QPoint(1025, 500);
    QTest::newRow("middle button") << Qt::MiddleButton << QPoint(100, 300) << QPoint(1025, 500);
  }
  void clickPansThePointUnderThePointerToTheCentre() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, click);
    QFETCH(QPoint, expected);
    rig_->ResizeImage(651, 401);
    const float zoom = rig_->state.view.Zoom;
    probe_->Arm();
    QTest::mouseClick(rig_->Find<QWidget>("Image1"), button, Qt::NoModifier, click);
    QCOMPARE(QPoint(rig_->state.view.OriginX, rig_->state.view.OriginY), expected);
    QVERIFY(probe_->Redrawn());
    QCOMPARE(rig_->state.view.Zoom, zoom);
  }

  // A resize leaves the origin at 800, 600; only the centre used by the next click changes.
  void resizeNeitherRedrawsNorRecentres() {
    rig_->ResizeImage(651, 401);
    probe_->Arm();
    rig_->ResizeImage(500, 300);
    QVERIFY(probe_->Untouched());
    QCOMPARE(QPoint(rig_->state.view.OriginX, rig_->state.view.OriginY), QPoint(800, 600));
    // The next click pans about the new centre, 250, 150.
    QTest::mouseClick(rig_->Find<QWidget>("Image1"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(250, 150));
    QCOMPARE(QPoint(rig_->state.view.OriginX, rig_->state.view.OriginY), QPoint(800, 600));
    QTest::mouseClick(rig_->Find<QWidget>("Image1"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(240, 170));
    // 240, 170 is 10 left of and 20 below the new centre, so the origin becomes 810, 580.
    QCOMPARE(QPoint(rig_->state.view.OriginX, rig_->state.view.OriginY), QPoint(810, 580));
  }

  void draggingASliderRedrawsAtEveryPositionItPasses_data() {
    QTest::addColumn<QString>("slider");
    QTest::newRow("time") << QStringLiteral("TrackBar1");
    QTest::newRow("display") << QStringLiteral("TrackBar2");
  }
  // Each 5-pixel move must change the value and redraw, so every position the drag passes reaches
  // the handler, not just the last.
  void draggingASliderRedrawsAtEveryPositionItPasses() {
    QFETCH(QString, slider);
    auto* widget = rig_->Find<QSlider>(qPrintable(slider));
    const bool time = slider == QStringLiteral("TrackBar1");
    QPoint at = HandleCentre(*widget);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QList<int> passed;
    for (int move = 0; move < 25; ++move) {
      probe_->Arm();
      at += QPoint(5, 0);
      QTest::mouseMove(widget, at);
      const int position = widget->value();
      QVERIFY2(passed.isEmpty() || position > passed.last(), "the drag must move the slider");
      passed << position;
      QVERIFY2(probe_->Redrawn(), qPrintable(QStringLiteral("no redraw at %1").arg(position)));
      // The time slider writes TimePos; the display slider writes TimeSpan and shows it in Label3.
      if (time) {
        QCOMPARE(rig_->state.view.TimePos, position);
      } else {
        QCOMPARE(rig_->state.view.TimeSpan, position);
        QCOMPARE(rig_->Find<QLabel>("Label3")->text(), QString::number(position));
      }
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    // Even the first five-pixel move lands on a position above 0.
    QVERIFY(passed.first() > 0);
  }

  // Home on the time slider, already at 0, changes no value and so draws nothing. End reaches each
  // slider's maximum, 3000 for time and 60 for display.
  void sliderKeysRedrawOnlyWhenThePositionMoves_data() {
    QTest::addColumn<QString>("slider");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("redraws");
    QTest::newRow("time, right arrow") << QStringLiteral("TrackBar1") << Qt::Key_Right << 1 << true;
    QTest::newRow("time, end") << QStringLiteral("TrackBar1") << Qt::Key_End << 3000 << true;
    QTest::newRow("time, home at the start")
        << QStringLiteral("TrackBar1") << Qt::Key_Home << 0 << false;
    QTest::newRow("display, right arrow")
        << QStringLiteral("TrackBar2") << Qt::Key_Right << 12 << true;
    QTest::newRow("display, home") << QStringLiteral("TrackBar2") << Qt::Key_Home << 0 << true;
    QTest::newRow("display, end") << QStringLiteral("TrackBar2") << Qt::Key_End << 60 << true;
  }
  void sliderKeysRedrawOnlyWhenThePositionMoves() {
    QFETCH(QString, slider);
    QFETCH(Qt::Key, key);
    QFETCH(int, expected);
    QFETCH(bool, redraws);
    auto* widget = rig_->Find<QSlider>(qPrintable(slider));
    probe_->Arm();
    QTest::keyClick(widget, key);
    QCOMPARE(widget->value(), expected);
    // Both probe states are checked, so a key that moves the slider must redraw, and one that does
    // not must neither clear nor redraw.
    QCOMPARE(probe_->Redrawn(), redraws);
    QCOMPARE(probe_->Untouched(), !redraws);
    // The display slider's span and label are checked on every row; TimePos is checked only when
    // the time slider moved.
    if (slider == QStringLiteral("TrackBar2")) {
      QCOMPARE(rig_->state.view.TimeSpan, expected);
      QCOMPARE(rig_->Find<QLabel>("Label3")->text(), QString::number(expected));
    } else if (redraws) {
      QCOMPARE(rig_->state.view.TimePos, expected);
    }
  }

  void checkBoxesRedrawOnEveryToggle_data() {
    QTest::addColumn<QString>("box");
    for (const char* name :
         {"CheckBox1", "CheckBox2", "CheckBoxMap", "CheckBoxNames", "CheckBox3"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }
  void checkBoxesRedrawOnEveryToggle() {
    QFETCH(QString, box);
    auto* widget = rig_->Find<QCheckBox>(qPrintable(box));
    // Clicking 6 pixels in, halfway down, hits the indicator rather than the label text.
    const QPoint indicator(6, widget->height() / 2);
    // The two values are the starting state and its opposite, so each box is clicked twice and
    // ends as it began.
    for (const bool wasChecked : {widget->isChecked(), !widget->isChecked()}) {
      probe_->Arm();
      QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, indicator);
      QCOMPARE(widget->isChecked(), !wasChecked);
      QVERIFY(probe_->Redrawn());
    }
    QVERIFY(rig_->dialogs->errors.isEmpty());
  }

  void lockOnShiftsTheOriginAtItsRedraw() {
    rig_->ResizeImage(650, 400);
    auto* lock = rig_->Find<QCheckBox>("CheckBox3");
    // No marker of player 0 has been drawn: its screen position is 0, 0,
    // so the view moves by half the image.
    QTest::mouseClick(lock, Qt::LeftButton, Qt::NoModifier, QPoint(6, lock->height() / 2));
    QVERIFY(lock->isChecked());
    // This is half of 650 × 400 added to the start origin: 800 + 325 and 600 + 200.
    QCOMPARE(QPoint(rig_->state.view.OriginX, rig_->state.view.OriginY), QPoint(1125, 800));
  }

 private:
  std::unique_ptr<ViewerRig> rig_;
  std::unique_ptr<RedrawProbe> probe_;
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::NavigationTest);
#include "navigation_test.moc"
