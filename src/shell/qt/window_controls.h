// The main window's widgets behind the control interfaces the handlers use,
// found by the names the window's design gives them.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QSlider>
#include <QWidget>

#include "platform/qt/qimage_canvas.h"
#include "shell/logic/form_control_set.h"
#include "shell/logic/form_controls.h"
#include "shell/logic/window_design.h"
#include "shell/qt/event_log_view.h"
#include "shell/qt/qt_controls.h"
#include "shell/qt/replay_image.h"
#include "shell/qt/side_panel.h"

namespace vhr {

struct QtControlKinds {
  using TrackBar = QtTrackBar;
  using ListBox = QtListBox;
  using EditBox = QtEditBox;
  using CheckBox = QtCheckBox;
  using Label = QtLabel;
};

// Puts each control on the window's widget of its name.
class QtControlMaker {
 public:
  explicit QtControlMaker(const QWidget& window) : window_(window) {}
  QtTrackBar Slider(const design::Control& c) const {
    return QtTrackBar(DesignedWidget<QSlider>(window_, c), c.slider);
  }
  QtListBox List(const design::Control& c) const {
    return QtListBox(DesignedWidget<QListView>(window_, c));
  }
  QtEditBox Edit(const design::Control& c) const {
    return QtEditBox(DesignedWidget<QLineEdit>(window_, c));
  }
  QtCheckBox Check(const design::Control& c) const {
    return QtCheckBox(DesignedWidget<QCheckBox>(window_, c));
  }
  QtLabel Caption(const design::Control& c) const {
    return QtLabel(DesignedWidget<QLabel>(window_, c));
  }

 private:
  const QWidget& window_;
};

class WindowControls : public FormControlSet<QtControlKinds> {
 public:
  // window holds every designed widget; image1 is the replay view.
  WindowControls(const QWidget& window, ReplayImage& image1)
      : FormControlSet(QtControlMaker(window)), Image1(image1), controls_(Bind(Image1, Image2)) {}

  FormControls& Controls() { return controls_; }

  ReplayImage& Image1;
  QImageCanvas Image2{design::kImage2Size, design::kImage2Size};  // the map cache, never shown

 private:
  FormControls controls_;
};

}  // namespace vhr
