#pragma once

#include <QFont>

namespace vhr {

// Tahoma at 11 pixels, the font the window was laid out for: the installed
// one, else the files of Debian's fonts-wine, else the desktop's sans-serif
// at the same height.
QFont WindowFont();

}  // namespace vhr
