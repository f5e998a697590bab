// The main window's widgets behind the control interfaces the handlers use.
#pragma once

#include <QSlider>

#include "platform/qt/qimage_canvas.h"
#include "shell/logic/form_controls.h"
#include "shell/qt/event_log_view.h"
#include "shell/qt/qt_controls.h"
#include "shell/qt/replay_image.h"
#include "shell/qt/side_panel.h"

namespace vhr {

constexpr int kMapCacheSize = 1600;

class WindowControls {
 public:
  WindowControls(QSlider& trackBar1, const SidePanel& panel, ReplayImage& image1);
  WindowControls(const WindowControls&) = delete;
  WindowControls& operator=(const WindowControls&) = delete;

  FormControls& Controls() { return controls_; }

  QtTrackBar TrackBar1;
  QtTrackBar TrackBar2;
  QtListBox ListBox1;
  QtEditBox Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7;
  QtCheckBox CheckBox1, CheckBox2, CheckBox3, CheckBoxNames, CheckBoxMap;
  QtLabel Label3, Label4, Label5, Label10, Label16, LabelZoom;
  ReplayImage& Image1;
  QImageCanvas Image2{kMapCacheSize, kMapCacheSize};  // the map cache, never shown

 private:
  FormControls controls_;
};

}  // namespace vhr
