// What the main window's handlers need of the platform besides controls:
// dialogs, message boxes, enabling the window, the message pump and
// loading bitmaps.
#pragma once

#include <memory>
#include <string>

#include "logimport/load_sink.h"
#include "platform/bitmap.h"
#include "platform/colour.h"

namespace vhr {

// How the window's messages name a file and the system's reason for a
// failure on it.
inline std::string FileFailure(const std::string& path, const std::string& reason) {
  return "\"" + path + "\": " + reason;
}

class FormServices {
 public:
  virtual ~FormServices() = default;

  // The open dialog: true with the chosen path, false when cancelled.
  virtual bool ExecuteOpenDialog(std::string& fileName) = 0;
  // The colour dialog, preset to colour: true when confirmed.
  virtual bool ExecuteColorDialog(Color& colour) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void SetFormEnabled(bool enabled) = 0;
  // Lets the platform process its messages during a load; kCancel when the
  // user cancelled it meanwhile.
  virtual LoadRequest ProcessMessages(const LoadProgress& /*progress*/) {
    return LoadRequest::kGoOn;
  }
  // As LoadSink::PacedMessages.
  virtual bool PacedMessages() const { return false; }
  // Loads a bitmap file; null on failure, with error set to the reason
  // (which the caller puts after the file's name).
  virtual std::shared_ptr<const Bitmap> LoadBitmap(const std::string& path, std::string& error) = 0;
};

}  // namespace vhr
