#pragma once

#include <QFont>

namespace vhr {

// Tahoma at 11 pixels, or the desktop's sans-serif at the same height
// where Tahoma is not installed.
QFont WindowFont();

}  // namespace vhr
