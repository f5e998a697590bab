// open-first-paint's program, which starts as the viewer's does: see
// open_first_paint.cpp.
#include "open_first_paint_module.h"
#include "shell/launch/viewer_launch.h"

int main(int argc, char* argv[]) {
  return vhr::LaunchViewer(argc, argv, VHR_OPEN_FIRST_PAINT_MODULE, VHR_OPEN_FIRST_PAINT_ENTRY);
}
