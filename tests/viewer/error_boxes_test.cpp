// One mistake, one message: with "abc" as the map's x scale every redraw
// fails, and a click in the time slider's groove held a while, a held arrow
// key or play each show a single error box, with the window's own boxes.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSlider>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "shell/qt/replay_image.h"
#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

// Answers every message box as it opens, as a user would, and counts them;
// onBox runs first, while the box is up.
class BoxCounter {
 public:
  explicit BoxCounter(std::function<void()> onBox) : onBox_(std::move(onBox)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
  }
  int boxes = 0;
  QStringList texts;

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box == last_) return;
    last_ = box;
    ++boxes;
    texts << box->text();
    if (onBox_) onBox_();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  }

  std::function<void()> onBox_;
  QTimer timer_;
  QPointer<QMessageBox> last_;
};

// A point in a horizontal slider's groove near its right end, far right of
// the handle: where the style draws the groove, which ticks move off centre.
QPoint GrooveEnd(const QSlider& slider) {
  const QRect groove = SliderPart(slider, QStyle::SC_SliderGroove);
  return {groove.right() - 4, groove.center().y()};
}

const QString kError = QStringLiteral("'abc' is not a valid floating point value");

}  // namespace

class ErrorBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    state_ = std::make_unique<ProgramState>();
    // The window's own boxes, modal as the user meets them.
    window_ = std::make_unique<TForm1>(*state_, nullptr, dir_.path().toStdString() + "/");
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    const QString path = dir_.filePath(QStringLiteral("steady.log"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(SteadyMatch().toLatin1());
    file.close();
    window_->OpenLogFile(path);
    slider_ = window_->findChild<QSlider*>(QStringLiteral("TrackBar1"));
    QCOMPARE(slider_->value(), 10);
    window_->findChild<QLineEdit*>(QStringLiteral("Edit5"))->setText(QStringLiteral("abc"));
  }
  void cleanup() { window_.reset(); }

  // The slider pages while the button is down. A box that opened under the
  // button would take its release, and the slider would page on for ever.
  void pressInTheGrooveHeldAWhile() {
    const QPoint groove = GrooveEnd(*slider_);
    bool held = true;
    auto release = [&] {
      if (!held) return;
      held = false;
      QTest::mouseRelease(slider_, Qt::LeftButton, Qt::NoModifier, groove);
    };
    BoxCounter counter(release);
    QTest::mousePress(slider_, Qt::LeftButton, Qt::NoModifier, groove);
    QTest::qWait(700);  // long enough for the slider to repeat its page step
    release();
    QTRY_COMPARE(counter.boxes, 1);
    const int stoppedAt = slider_->value();
    QTest::qWait(800);
    QCOMPARE(counter.boxes, 1);
    QCOMPARE(counter.texts, QStringList(kError));
    QCOMPARE(slider_->value(), stoppedAt);  // the slider took the release
  }

  // A held key sends presses faster than they are handled: several wait in
  // the queue when the first fails.
  void heldArrowKey() {
    slider_->setFocus();
    BoxCounter counter(nullptr);
    for (int i = 0; i < 10; ++i) {
      QCoreApplication::postEvent(slider_, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right,
                                                         Qt::NoModifier, QString(), i > 0));
    }
    QCoreApplication::postEvent(slider_, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Right,
                                                       Qt::NoModifier, QString(), false));
    QTRY_COMPARE(counter.boxes, 1);
    QTest::qWait(300);
    QCOMPARE(counter.boxes, 1);
    QCOMPARE(slider_->value(), 20);  // every press was handled
    // Once its box is closed, the same mistake is told again.
    QTest::keyClick(slider_, Qt::Key_Right);
    QTRY_COMPARE(counter.boxes, 2);
  }

  // Play stops at the first tick that fails, not when its box shows.
  void playWithSpace() {
    BoxCounter counter(nullptr);
    auto* image = window_->findChild<ReplayImage*>(QStringLiteral("Image1"));
    image->setFocus();
    QTest::keyClick(image, Qt::Key_Space);
    QTRY_COMPARE(counter.boxes, 1);
    QTest::qWait(500);
    QCOMPARE(counter.boxes, 1);
    QCOMPARE(image->Indicator(), QString());  // paused
  }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<ProgramState> state_;
  std::unique_ptr<TForm1> window_;
  QSlider* slider_ = nullptr;
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::ErrorBoxesTest);
#include "error_boxes_test.moc"
