// Pictures the program draws for itself: the zoom buttons' arrows and the
// program's icon.
#pragma once

#include <QIcon>
#include <QImage>

namespace vhr {

enum class ArrowDirection { kDown, kUp };

// A 16 x 16 red arrow with a black outline on transparent, with its
// greyed, embossed look for the disabled state.
QIcon ZoomGlyph(ArrowDirection direction);

// The program's icon at size x size pixels.
QImage ProgramIconImage(int size);
QIcon ProgramIcon();

}  // namespace vhr
