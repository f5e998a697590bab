// The Qt window against the window's design: every control the design
// names is there, of its kind, at its place, with its caption or default,
// its checked state and its slider settings. A default changed in the
// design shows in the window, and nowhere else can it be changed.
#include "shell/logic/window_design.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "shell/qt/side_panel.h"
#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

using design::Kind;

// Read-outs the window's constructor writes before anyone sees the design's.
bool WrittenAtStartUp(const design::Control& control) {
  return control.name == design::kLabel3.name;
}

void CheckPlace(const QWidget& widget, const design::Control& c) {
  const design::Bounds& b = c.bounds;
  if (c.kind == Kind::kLabel) {
    QCOMPARE(widget.pos(), QPoint(b.left, b.top));
    QCOMPARE(widget.height(), b.height);
    return;
  }
  // A zero width or height is the layout's to give.
  if (b.width > 0 && b.height > 0) {
    QCOMPARE(widget.geometry(), QRect(b.left, b.top, b.width, b.height));
    return;
  }
  if (b.width > 0) QCOMPARE(widget.width(), b.width);
  if (b.height > 0) QCOMPARE(widget.height(), b.height);
}

void CheckSlider(const QWidget& widget, const design::Slider& s) {
  const auto* slider = qobject_cast<const QSlider*>(&widget);
  QVERIFY(slider != nullptr);
  QCOMPARE(slider->minimum(), s.min);
  QCOMPARE(slider->maximum(), s.max);
  QCOMPARE(slider->value(), s.position);
  QCOMPARE(slider->singleStep(), s.lineSize);
  QCOMPARE(slider->pageStep(), s.pageSize);
  QCOMPARE(slider->tickInterval(), s.frequency);
  QCOMPARE(slider->orientation(), Qt::Horizontal);
}

// The text each kind shows: a caption, a title or a box's text.
QString ShownText(const QWidget& widget, Kind kind) {
  switch (kind) {
    case Kind::kLabel:
      return qobject_cast<const QLabel*>(&widget)->text();
    case Kind::kEdit:
      return qobject_cast<const QLineEdit*>(&widget)->text();
    case Kind::kCheckBox:
      return qobject_cast<const QCheckBox*>(&widget)->text();
    case Kind::kGroupBox:
      return qobject_cast<const QGroupBox*>(&widget)->title();
    case Kind::kListBox:
    case Kind::kTrackBar:
    case Kind::kSpeedButton:
      break;
  }
  return {};
}

bool IsOfKind(const QWidget& widget, Kind kind) {
  switch (kind) {
    case Kind::kLabel:
      return qobject_cast<const QLabel*>(&widget) != nullptr;
    case Kind::kEdit:
      return qobject_cast<const QLineEdit*>(&widget) != nullptr;
    case Kind::kCheckBox:
      return qobject_cast<const QCheckBox*>(&widget) != nullptr;
    case Kind::kGroupBox:
      return qobject_cast<const QGroupBox*>(&widget) != nullptr;
    case Kind::kListBox:
      return qobject_cast<const QListView*>(&widget) != nullptr;
    case Kind::kTrackBar:
      return qobject_cast<const QSlider*>(&widget) != nullptr;
    case Kind::kSpeedButton:
      return qobject_cast<const QToolButton*>(&widget) != nullptr;
  }
  return false;
}

}  // namespace

class WindowDesignTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { rig_ = ViewerRig::Shown(); }
  void cleanup() { rig_.reset(); }

  void everyControlIsAsDesigned_data() {
    QTest::addColumn<int>("index");
    const std::vector<design::Control> all = design::AllControls();
    for (size_t i = 0; i < all.size(); ++i) {
      QTest::newRow(std::string(all[i].name).c_str()) << static_cast<int>(i);
    }
  }
  void everyControlIsAsDesigned() {
    QFETCH(int, index);
    const design::Control c = design::AllControls()[static_cast<size_t>(index)];
    auto* widget = rig_->window->findChild<QWidget*>(DesignText(c.name));
    QVERIFY(widget != nullptr);
    QVERIFY(IsOfKind(*widget, c.kind));
    QCOMPARE(widget->parentWidget()->objectName(), DesignText(c.parent));
    CheckPlace(*widget, c);
    if (!WrittenAtStartUp(c)) QCOMPARE(ShownText(*widget, c.kind), DesignText(c.text));
    if (c.kind == Kind::kCheckBox)
      QCOMPARE(qobject_cast<QCheckBox*>(widget)->isChecked(), c.checked);
    if (c.kind == Kind::kTrackBar) CheckSlider(*widget, c.slider);
  }

  void theSurfacesHaveTheirDesignSizes() {
    QCOMPARE(rig_->window->ReplayPicture().size(),
             QSize(design::kImage1Width, design::kImage1Height));
  }

  // Page Up and Page Down move either slider by the platform's 2.
  void pageKeysMoveTheSlidersByTwo() {
    for (const char* name : {"TrackBar1", "TrackBar2"}) {
      auto* slider = rig_->Find<QSlider>(name);
      slider->setFocus();
      const int before = slider->value();
      QTest::keyClick(slider, Qt::Key_PageUp);
      QCOMPARE(slider->value(), before + 2);
      QTest::keyClick(slider, Qt::Key_PageUp);
      QTest::keyClick(slider, Qt::Key_PageDown);
      QCOMPARE(slider->value(), before + 2);
    }
  }

 private:
  std::unique_ptr<ViewerRig> rig_;
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::WindowDesignTest);
#include "window_design_test.moc"
