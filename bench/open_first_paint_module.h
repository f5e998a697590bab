// The entry point of open-first-paint's module, as the viewer's module has
// one (shell/launch/viewer_module.h).
#pragma once

#include "shell/launch/viewer_module.h"

#define VHR_OPEN_FIRST_PAINT_ENTRY VHR_MODULE_ENTRY_NAME("vhr_open_first_paint_main")

extern "C" int vhr_open_first_paint_main(int& argc, char** argv, vhr::LogPreload* preload) __asm__(
    VHR_OPEN_FIRST_PAINT_ENTRY);
