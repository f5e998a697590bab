// The window's controls made from its design: each widget at its place,
// with its caption or default text, checked state, range and steps, and the
// tab order. Nothing is wired here.
#pragma once

#include <QGroupBox>
#include <QSlider>
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/logic/window_design.h"

namespace vhr {

// The design's texts are plain ASCII.
inline QString DesignText(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// One control as the design describes it, a child of parent.
QWidget* BuildDesignedControl(QWidget* parent, const design::Control& control);

// GroupBox1 and everything in it.
QGroupBox* BuildSidePanel(QWidget* parent);

// Tab walks the window's controls in the design's order.
void ApplyTabOrder(const QWidget& window);

// The widget the design names, found among window's children.
template <typename Widget>
Widget& DesignedWidget(const QWidget& window, const design::Control& control) {
  const QString name = DesignText(control.name);
  auto* found = window.findChild<Widget*>(name);
  if (found == nullptr) throw std::logic_error("no widget " + name.toStdString());
  return *found;
}

}  // namespace vhr
