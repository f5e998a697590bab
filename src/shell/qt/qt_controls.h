// The control interfaces on Qt widgets. The widgets belong to the window;
// these only reach them. Change and click events reach the handlers
// through the window, which catches what they throw.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <functional>
#include <map>
#include <string>

#include "platform/controls.h"
#include "shell/logic/window_design.h"

namespace vhr {

class QtEditBox : public EditBox {
 public:
  explicit QtEditBox(QLineEdit& edit) : edit_(edit) {}
  QLineEdit& Widget() const { return edit_; }
  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  QLineEdit& edit_;
};

// Widens or narrows to its caption, as the platform's labels do.
class QtLabel : public Label {
 public:
  explicit QtLabel(QLabel& label) : label_(label) {}
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;

 private:
  QLabel& label_;
};

// The window connects the box's toggled signal to OnClick, so a state set
// here fires it just as a user's click does.
class QtCheckBox : public CheckBox {
 public:
  explicit QtCheckBox(QCheckBox& box) : box_(box) {}
  QCheckBox& Widget() const { return box_; }
  bool Checked() const override { return box_.isChecked(); }
  void SetChecked(bool checked) override { box_.setChecked(checked); }

 private:
  QCheckBox& box_;
};

// The range rules stay in TrackBar; the slider only mirrors them. The
// user's moves come back through SetPosition, wired by the window.
class QtTrackBar final : public TrackBar {
 public:
  // Starts from the design's range, position and tick spacing.
  QtTrackBar(QSlider& slider, const design::Slider& design);
  QSlider& Widget() const { return slider_; }

 protected:
  void Refresh() override;

 private:
  QSlider& slider_;
};

// Hands every character typed into the watched edit boxes to their
// handler before the box sees it; the key is never swallowed.
class KeyPressForwarder : public QObject {
 public:
  using Handler = std::function<void(char)>;
  explicit KeyPressForwarder(QObject* parent) : QObject(parent) {}
  void Watch(QLineEdit& edit, Handler handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::map<const QObject*, Handler> handlers_;
};

}  // namespace vhr
