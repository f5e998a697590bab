/*
 * Builds an RGB32 QImage over large-page memory, with a cleanup function that frees the block when
 * Qt drops the last image sharing it.
 */
#include "platform/qt/large_page_image.h"

#include <cstddef>

#include "platform/large_pages.h"

namespace vhr {

QImage LargePageImage(int width, int height) {
  // A zero or negative side gets Qt's own image, with no large-page block.
  if (width <= 0 || height <= 0) return QImage(width, height, QImage::Format_RGB32);
  const size_t rowBytes = static_cast<size_t>(width) * sizeof(QRgb);
  void* pixels = AllocateLargePages(rowBytes * static_cast<size_t>(height));
  return QImage(
      static_cast<uchar*>(pixels), width, height, static_cast<qsizetype>(rowBytes),
      QImage::Format_RGB32, [](void* memory) { FreeLargePages(memory); }, pixels);
}

}  // namespace vhr
