// Every caption of the window and the About box shows whole in the font the
// window was laid out for; a read-out too long for the panel ends in an
// ellipsis and shows its whole caption as a tooltip.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include "shell/qt/AboutUnit.h"
#include "shell/qt/fitting_caption.h"
#include "shell/qt/side_panel.h"
#include "shell/qt/window_font.h"
#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

bool IsReadout(const QLabel& label) {
  for (const design::Control* readout : kReadouts) {
    if (label.objectName() == DesignText(readout->name)) return true;
  }
  return false;
}

// The room a child has inside its parent, right of its own left edge.
int Room(const QWidget& child) {
  return child.parentWidget()->contentsRect().right() + 1 - child.x();
}

// The captions of one form that do not show whole: each as its name.
QStringList CutCaptions(const QWidget& form) {
  QStringList cut;
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    if (IsReadout(*label) || label->text().isEmpty()) continue;
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    if (width > label->width() || width > Room(*label)) cut << label->objectName();
  }
  for (const QCheckBox* box : form.findChildren<QCheckBox*>()) {
    if (box->sizeHint().width() > box->width()) cut << box->objectName();
  }
  for (const QGroupBox* box : form.findChildren<QGroupBox*>()) {
    if (box->fontMetrics().horizontalAdvance(box->title()) > box->width()) {
      cut << box->objectName();
    }
  }
  return cut;
}

QImage Painted(QWidget& label) {
  return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class CaptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { rig_ = ViewerRig::Shown(); }
  void cleanup() { rig_.reset(); }

  void theWindowIsInTahomaWhereverItCanBeFound() {
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")) &&
        !QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
      QSKIP("neither Tahoma nor fonts-wine is installed");
    }
    QCOMPARE(QFontInfo(rig_->window->font()).family(), QStringLiteral("Tahoma"));
    QCOMPARE(QFontInfo(WindowFont()).pixelSize(), 11);
  }

  void noCaptionOfTheWindowOrTheAboutBoxIsCutOff() {
    if (QFontInfo(WindowFont()).family() != QStringLiteral("Tahoma")) {
      QSKIP("the window is laid out for Tahoma, which is not installed");
    }
    QCOMPARE(CutCaptions(*rig_->window), QStringList());
    TAboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(CutCaptions(about), QStringList());
  }

  void aReadoutTooLongForThePanelEndsInAnEllipsisWithItsCaptionAsTooltip() {
    auto* zoom = rig_->Find<QLabel>("LabelZoom");
    const QString caption = QStringLiteral("0.599999986588955");
    zoom->setText(caption);
    zoom->resize(zoom->sizeHint().width(), zoom->height());
    // All the panel shows of it, its edge included.
    const int room = zoom->parentWidget()->width() - zoom->x();
    QVERIFY(zoom->fontMetrics().horizontalAdvance(caption) > room);
    // The caption itself stays whole for everything that reads it.
    QCOMPARE(zoom->text(), caption);

    // Painted as a label with what fits would paint.
    QLabel fitted(zoom->fontMetrics().elidedText(caption, Qt::ElideRight, room));
    fitted.setFont(zoom->font());
    fitted.setPalette(zoom->palette());
    fitted.resize(zoom->size());
    QCOMPARE(Painted(*zoom), Painted(fitted));

    QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), zoom->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(zoom, &hover);
    QTRY_COMPARE(QToolTip::text(), caption);
    QToolTip::hideText();

    // A caption that fits is painted as it stands.
    zoom->setText(QStringLiteral("2.4"));
    zoom->resize(zoom->sizeHint().width(), zoom->height());
    QLabel whole(QStringLiteral("2.4"));
    whole.setFont(zoom->font());
    whole.setPalette(zoom->palette());
    whole.resize(zoom->size());
    QCOMPARE(Painted(*zoom), Painted(whole));
  }

 private:
  std::unique_ptr<ViewerRig> rig_;
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::CaptionsTest);
#include "captions_test.moc"
