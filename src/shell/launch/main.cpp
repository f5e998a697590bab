// The viewer's entry point: see viewer_module.h.
#include "shell/launch/viewer_launch.h"
#include "shell/launch/viewer_module.h"

int main(int argc, char* argv[]) {
  return vhr::LaunchViewer(argc, argv, VHR_VIEWER_MODULE, vhr::kViewerEntry);
}
