/*
 * Builds widgets from the design's control records. MakeWidget picks a factory by kind, and
 * BuildDesignedControl names the widget after the design. BuildSidePanel walks the side panel's
 * table and puts each control inside the group box its parent field names. Group boxes become
 * parents only as they are made, so the table must list a group box before its contents.
 * ApplyTabOrder chains the named widgets in the design's tab order and needs all of them built
 * first.
 */
#include "shell/qt/side_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <map>
#include <string_view>

#include "shell/qt/glyphs.h"

namespace vhr {
namespace {

using design::Kind;

constexpr int kGlyphPixels = 16;

// A zero width or height is left to the window's layout.
void Place(QWidget& widget, const design::Bounds& b) {
  // When only one size is set, only that size is fixed, and left and top are ignored. For example,
  // width 120 with height 0 fixes the width at 120 and leaves the position to the layout.
  if (b.width > 0 && b.height > 0) {
    widget.setGeometry(b.left, b.top, b.width, b.height);
    return;
  }
  if (b.width > 0) widget.setFixedWidth(b.width);
  if (b.height > 0) widget.setFixedHeight(b.height);
}

QWidget* Placed(QWidget* widget, const design::Bounds& bounds) {
  Place(*widget, bounds);
  return widget;
}

// Labels take the width of their text.
QWidget* MakeLabel(QWidget* parent, const design::Control& c) {
  auto* label = new QLabel(DesignText(c.text), parent);
  label->setTextFormat(Qt::PlainText);
  // The width comes from the text's size hint, while the height still comes from the design.
  label->setGeometry(c.bounds.left, c.bounds.top, label->sizeHint().width(), c.bounds.height);
  return label;
}

QWidget* MakeSlider(QWidget* parent, const design::Control& c) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTracking(true);  // a drag reports every position it passes
  // Range, position, arrow-key step, page step and tick spacing are all taken as the design gives
  // them.
  slider->setRange(c.slider.min, c.slider.max);
  slider->setValue(c.slider.position);
  slider->setSingleStep(c.slider.lineSize);
  slider->setPageStep(c.slider.pageSize);
  slider->setTickInterval(c.slider.frequency);
  return Placed(slider, c.bounds);
}

QWidget* MakeSpeedButton(QWidget* parent, const design::Control& c) {
  auto* button = new QToolButton(parent);
  button->setIcon(
      ZoomGlyph(c.glyph == design::Glyph::kArrowUp ? ArrowDirection::kUp : ArrowDirection::kDown));
  button->setIconSize(QSize(kGlyphPixels, kGlyphPixels));
  // Speed buttons never take the focus.
  button->setFocusPolicy(Qt::NoFocus);
  return Placed(button, c.bounds);
}

QWidget* MakeCheckBox(QWidget* parent, const design::Control& c) {
  auto* box = new QCheckBox(DesignText(c.text), parent);
  box->setChecked(c.checked);
  return Placed(box, c.bounds);
}

QWidget* MakeWidget(QWidget* parent, const design::Control& c) {
  switch (c.kind) {
    case Kind::kLabel:
      return MakeLabel(parent, c);
    case Kind::kTrackBar:
      return MakeSlider(parent, c);
    case Kind::kSpeedButton:
      return MakeSpeedButton(parent, c);
    case Kind::kCheckBox:
      return MakeCheckBox(parent, c);
    case Kind::kGroupBox:
      return Placed(new QGroupBox(DesignText(c.text), parent), c.bounds);
    case Kind::kListBox:
      return Placed(new QListView(parent), c.bounds);
    case Kind::kEdit:
      return Placed(new QLineEdit(DesignText(c.text), parent), c.bounds);
  }
  // This is reached only when kind holds a value none of the cases name.
  throw std::logic_error("a control of no known kind");
}

}  // namespace

QWidget* BuildDesignedControl(QWidget* parent, const design::Control& control) {
  QWidget* widget = MakeWidget(parent, control);
  widget->setObjectName(DesignText(control.name));
  return widget;
}

QGroupBox* BuildSidePanel(QWidget* parent) {
  auto* panel = static_cast<QGroupBox*>(BuildDesignedControl(parent, design::kGroupBox1));
  // The holders map is keyed by design name and starts with the panel. at() throws
  // std::out_of_range for a parent that has not been built yet.
  std::map<std::string_view, QWidget*> holders = {{design::kGroupBox1.name, panel}};
  for (const design::Control& control : design::kSidePanel) {
    QWidget* widget = BuildDesignedControl(holders.at(control.parent), control);
    // For a duplicate name, emplace leaves the first group box as the holder.
    if (control.kind == Kind::kGroupBox) holders.emplace(control.name, widget);
  }
  return panel;
}

void ApplyTabOrder(const QWidget& window) {
  QWidget* previous = nullptr;
  // Each name after the first is linked after the one before it. For example, the chain A, B, C
  // makes the calls setTabOrder(A, B) and then setTabOrder(B, C).
  for (std::string_view name : design::TabChain()) {
    auto* widget = window.findChild<QWidget*>(DesignText(name));
    if (widget == nullptr) throw std::logic_error("no widget " + std::string(name));
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

}  // namespace vhr
