// The "&Replay" menu's Save Frame as PNG... and Export Clip...: the saved
// picture is what the image control shows, at its size; a clip holds the
// window's frames from the slider's position at the playback speed, read
// back with FFmpeg's decoders; the window keeps its view and stays
// responsive; a cancelled or failed export leaves no file.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <vector>

#include "platform/qt/shown_picture.h"
#include "shell/qt/replay_image.h"
#include "support/clip_reader.h"
#include "support/file_size_limit.h"
#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

// Player 0 every second from 10 to 100 seconds, walking along x, and
// player 1 along z, so that every position's picture differs.
QString WalkingMatch() {
  QString log;
  for (int t = 10; t <= 100; ++t) {
    log += QStringLiteral("time:%1\nP0X:%2\nP0Y:0\nP0Z:0\nP1X:0\nP1Y:0\nP1Z:%3\n")
               .arg(t)
               .arg(t * 30)
               .arg(t * 20);
  }
  return log;
}

std::vector<uint32_t> Pixels(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
    pixels.insert(pixels.end(), row, row + rgb.width());
  }
  return pixels;
}

}  // namespace

class SharingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    rig_ = ViewerRig::Shown();
    rig_->Open(rig_->WriteLog("walk.log", WalkingMatch()));
    slider_ = rig_->Find<QSlider>("TrackBar1");
    image_ = rig_->Find<ReplayImage>("Image1");
    out_ = rig_->dir_.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out_));
  }
  void cleanup() { rig_.reset(); }

  void saveFrameWritesThePictureAsShownWithoutTheIndicator() {
    rig_->ResizeImage(641, 433);
    slider_->setValue(30);
    rig_->TriggerAction("PlayPause1");
    QVERIFY(!image_->Indicator().isEmpty());
    rig_->dialogs->saveAnswer = out_ + QStringLiteral("/frame");
    rig_->TriggerAction("SaveFrame1");
    QCOMPARE(rig_->dialogs->saveFilters, QStringList{QStringLiteral("PNG images (*.png)")});
    const QImage saved(out_ + QStringLiteral("/frame.png"));
    QCOMPARE(saved.size(), QSize(641, 433));
    QVERIFY(Pixels(saved) == Pixels(image_->Picture().copy(0, 0, 641, 433)));
    QVERIFY(rig_->dialogs->errors.isEmpty());
  }

  void saveFrameThatCannotBeWrittenSaysWhy() {
    rig_->dialogs->saveAnswer = out_ + QStringLiteral("/missing/frame.png");
    rig_->TriggerAction("SaveFrame1");
    QCOMPARE(rig_->dialogs->errors,
             QStringList{QStringLiteral("Could not save the frame: \"%1/missing/frame.png\": No "
                                        "such file or directory")
                             .arg(out_)});
  }

  // From position 20 to 23 at 2x: 0.2 positions a frame, 16 frames.
  void exportWritesTheWindowsFramesAtThePlaybackSpeed() {
    rig_->ResizeImage(641, 433);
    slider_->setValue(20);
    rig_->TriggerAction("Faster1");
    rig_->dialogs->saveAnswer = out_ + QStringLiteral("/clip");
    rig_->dialogs->saveFilter = 2;  // GIF
    rig_->dialogs->numberAnswer = 23;
    rig_->TriggerAction("ExportClip1");
    QCOMPARE(rig_->dialogs->numberAsked, (QList<int>{100, 20, 100}));
    const QString clip = out_ + QStringLiteral("/clip.gif");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(clip), 20000);
    QVERIFY(rig_->dialogs->errors.isEmpty());
    QCOMPARE(slider_->value(), 20);  // the window's view stayed where it was
    const test_support::ReadClip read = test_support::ReadClipFile(clip.toStdString(), 15);
    QCOMPARE(read.frames, 16);
    QCOMPARE(read.width, 641);
    QCOMPARE(read.height, 433);
    QCOMPARE(read.fps, 10.0);
    // The last frame is what the window shows at position 23.
    slider_->setValue(23);
    QVERIFY(read.picture == Pixels(ShownPicture(image_->Picture(), image_->size())));
  }

  // A long clip: 1/4x from 10 to 100 is 3601 frames, cancelled after a
  // few. Meanwhile the window repaints and resizes.
  void aCancelledExportLeavesNoFile() {
    rig_->TriggerAction("Slower1");
    rig_->TriggerAction("Slower1");
    rig_->dialogs->saveAnswer = out_ + QStringLiteral("/long.mp4");
    rig_->TriggerAction("ExportClip1");
    auto* progress = rig_->window->findChild<QProgressDialog*>(QStringLiteral("ExportProgress"));
    QVERIFY(progress != nullptr);
    QTRY_VERIFY(progress->value() > 0);
    rig_->ResizeImage(500, 400);
    const int reached = progress->value();
    QTRY_VERIFY(progress->value() > reached);
    QVERIFY(!QDir(out_).entryList(QDir::Files | QDir::Hidden).isEmpty());  // being written
    auto* cancel = progress->findChild<QPushButton*>();
    QVERIFY(cancel != nullptr);
    cancel->click();
    QTRY_VERIFY(rig_->window->findChild<QProgressDialog*>(QStringLiteral("ExportProgress")) ==
                nullptr);
    QCOMPARE(QDir(out_).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(rig_->dialogs->errors.isEmpty());
  }

  void aFailedExportLeavesNoFileAndSaysWhy() {
    rig_->dialogs->saveAnswer = out_ + QStringLiteral("/missing/clip.mp4");
    rig_->TriggerAction("ExportClip1");
    QCOMPARE(rig_->dialogs->errors,
             QStringList{QStringLiteral("Could not export the clip: \"%1/missing/clip.mp4\": No "
                                        "such file or directory")
                             .arg(out_)});
    // A file size limit fills the "disk" part way through.
    {
      const FileSizeLimit limit(3000);
      rig_->dialogs->saveAnswer = out_ + QStringLiteral("/full.gif");
      rig_->TriggerAction("ExportClip1");
      QTRY_COMPARE_WITH_TIMEOUT(rig_->dialogs->errors.size(), 2, 20000);
    }
    QCOMPARE(
        rig_->dialogs->errors.last(),
        QStringLiteral("Could not export the clip: \"%1/full.gif\": File too large").arg(out_));
    QCOMPARE(QDir(out_).entryList(QDir::Files | QDir::Hidden), QStringList());
  }

 private:
  std::unique_ptr<ViewerRig> rig_;
  QSlider* slider_ = nullptr;
  ReplayImage* image_ = nullptr;
  QString out_;
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::SharingTest);
#include "sharing_test.moc"
