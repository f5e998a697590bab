/*
 * Builds what an image control shows: the surface unchanged when it fits the control exactly, else
 * a control-sized picture with the surface at its top-left over the window background.
 */
#include "platform/qt/shown_picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace vhr {

QColor WindowBackground() {
  return QGuiApplication::palette().color(QPalette::Window);
}

QImage ShownPicture(const QImage& surface, QSize control) {
  if (control == surface.size()) return surface;
  QImage shown(control, QImage::Format_RGB32);
  shown.setDotsPerMeterX(surface.dotsPerMeterX());
  shown.setDotsPerMeterY(surface.dotsPerMeterY());
  shown.fill(WindowBackground());
  QPainter(&shown).drawImage(0, 0, surface);
  return shown;
}

raster::ConstSurface PixelsOf(const QImage& image) {
  // The stride is bytesPerLine / 4, counted in 32-bit pixels, and it may exceed the width.
  return {reinterpret_cast<const uint32_t*>(image.constBits()), image.width(), image.height(),
          image.bytesPerLine() / 4};
}

}  // namespace vhr
