// What an image control shows of its drawing surface, as a picture of the
// control's size: the surface 1:1 from the top-left, and the window's
// background beyond it. Saved frames and clips are this picture.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include "platform/raster/raster.h"

namespace vhr {

// The platform's window background (its button-face grey).
QColor WindowBackground();

QImage ShownPicture(const QImage& surface, QSize control);

// The pixels of a 32-bit image, for the frame writers.
raster::ConstSurface PixelsOf(const QImage& image);

}  // namespace vhr
