// The main window's behaviour: every handler of the viewer, written against
// the control interfaces so that the Qt window, the command-line tool and
// the tests run the very same code. A handler that meets text that is not a
// number throws EConvertError and ends there, as the platform's message
// loop expects; the caller shows the message.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logimport/game_log_loader.h"
#include "render/map_layer.h"
#include "render/track_index.h"
#include "render/tracks_and_markers.h"
#include "shell/logic/form_controls.h"
#include "shell/logic/form_services.h"
#include "shell/logic/program_state.h"
#include "shell/logic/show_all_picture.h"

namespace vhr {

class LogPreload;
struct PreloadedLog;

class ReplayForm {
 public:
  // The constructor's steps: origin at half of Image1's size, Label3 and
  // TimeSpan from TrackBar2, the clear step. Wires the controls' change and
  // click events to the handlers below. exeDir ends in a separator.
  ReplayForm(FormControls& controls, FormServices& services, const FormState& state,
             std::string exeDir);
  // Unwires the controls, which may outlive the form.
  ~ReplayForm();
  // The controls' events hold this form's address.
  ReplayForm(const ReplayForm&) = delete;
  ReplayForm& operator=(const ReplayForm&) = delete;

  const std::string& ExeDir() const { return exeDir_; }

  // The draw command: repaints Image1 for the current view. A box that
  // holds no number ends it at the step that reads the box, with the image
  // as drawn so far. With Show All ticked it puts back the picture it drew
  // last while nothing that picture is drawn from has changed.
  void ButtonDrawClick();
  // The clear step: the whole image black, pen and brush black.
  void ButtonClearClick();
  // The clear step and the map layer alone, at the view the last redraw
  // left (no lock-on shift): the background of pictures drawn over the
  // replay's map in place of its tracks and markers, such as a heatmap.
  // Reads and reports as the draw command's map step does.
  void DrawMapOnly();
  // Refreshes the map cache in Image2 for the current zoom and map scale.
  void RescaleMap();
  // Writes a map's calibration into the four map boxes.
  void ShowCalibration(const std::string& offsetX, const std::string& offsetY,
                       const std::string& scaleX, const std::string& scaleY);

  // The Open command: the dialog, then OpenLog unless it was cancelled.
  void File1Click();
  // The Open command after the dialog. Keeps the window disabled until it
  // ends, however it ends; tells the user of a log that cannot be opened or
  // read to its end, failing or cancelled (returning false), and of each map
  // that cannot be loaded.
  bool OpenLog(const std::string& path);
  // OpenLog over a log that a preload has been reading meanwhile: the same
  // window, replay, messages and result, the load's time spent so far
  // saved. Meant for the first Open of the program, over the state the
  // preload started from.
  bool OpenPreloaded(LogPreload& preload);

  // Called with the maps that could not be loaded, before the first redraw
  // (which may fail on a box's text).
  using MapFailureReport = std::function<void(const std::vector<MapLoadFailure>&)>;
  // What OpenLog does to the window, over a log the caller opened and whose
  // failures the caller reports, as a tool with other rules for files does.
  LoadResult LoadLog(ByteSource& log, uint64_t size, const MapFailureReport& reportMaps);

  void SpeedButtonZoomInClick();
  void SpeedButtonZoomOutClick();
  void Image1MouseUp(int x, int y);
  void TrackBar1Change();
  void TrackBar2Change();
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBoxMapClick();
  void Edit1KeyPress(char key);
  void Edit2KeyPress(char key);
  void Edit3KeyPress(char key);  // shared by Edit3 to Edit7
  void FormClose();
  void FormResize();

 private:
  // The map a redraw draws (none when no map is selected, loaded or
  // ticked) with the calibration boxes as read for it.
  struct MapView {
    std::shared_ptr<const Bitmap> bitmap;
    MapCalibration calibration;
  };
  struct FreshDrawing {
    bool mapFailed = false;
    ReplayReadouts readouts;
  };

  MapView ReadMapView() const;
  MapCalibration ReadCalibration() const;
  void DrawShowAll(const MapView& map);
  ShowAllKey ShowAllKeyNow(const MapView& map);
  FreshDrawing DrawAfresh(const MapView& map);
  bool DrawMap(const MapView& map);
  void ShowZoomCaption();
  ReplayReadouts DrawTracks();
  void ShowReadouts(const ReplayReadouts& readouts);
  void WireControls();
  void ZoomBy(long double factor);
  void RescaleMapOf(const Bitmap* bitmap);
  bool ReportLoadEnd(const std::string& path, const LoadResult& result);
  std::optional<LoadResult> LoadPreloaded(LogPreload& preload);
  void ShowPreloaded(PreloadedLog& log);
  void ResetForLoad();
  void FinishLoad(const std::string& totalText);
  void ReportMapFailures(const std::vector<MapLoadFailure>& failures);

  FormControls& c_;
  FormServices& services_;
  FormState state_;
  std::string exeDir_;
  TrackIndex index_;
  ShowAllPicture showAll_;
  uint64_t mapCacheGeneration_ = 0;  // counts the refreshes of the map cache in Image2
};

}  // namespace vhr
