// The viewer is a small program without Qt and a module that holds the
// window (libvhr_viewer.so, built beside it). Qt's libraries take tens of
// milliseconds to load, before a program that links them reaches main; the
// program starts loading the log named on its command line first, then
// loads the module and hands it the load, so that the two overlap.
#pragma once

#include "platform/module_tag.h"
#include "shell/logic/log_preload.h"

namespace vhr {

// A module's entry point: runs the window as a program's main would, over
// the program's arguments (argc is Qt's to keep for the whole run), with the
// log that the program started loading, if any. Returns the exit status.
using ViewerEntry = int (*)(int& argc, char** argv, LogPreload* preload);

#define VHR_VIEWER_ENTRY VHR_MODULE_ENTRY_NAME("vhr_viewer_main")
inline constexpr const char* kViewerEntry = VHR_VIEWER_ENTRY;

}  // namespace vhr

// The viewer module's entry point, exported under a name with the modules'
// tag: the program finds none in a module from another build.
extern "C" int vhr_viewer_main(int& argc, char** argv,
                               vhr::LogPreload* preload) __asm__(VHR_VIEWER_ENTRY);
