/*
 * Builds the failure messages for saving a frame or exporting a clip, each quoting the path before
 * the system's reason.
 */
#include "shell/logic/frame_sharing.h"

#include "shell/logic/form_services.h"

namespace vhr {

std::string SaveFrameFailure(const std::string& path, const std::string& reason) {
  return "Could not save the frame: " + FileFailure(path, reason);
}

std::string ExportFailure(const std::string& path, const std::string& reason) {
  return "Could not export the clip: " + FileFailure(path, reason);
}

}  // namespace vhr
