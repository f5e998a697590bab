// Pixel-exact rasterisers behind QImageCanvas. They work on a plain 32-bit
// pixel buffer and clip everything to it before stepping, so the cost of a
// call depends on what is visible, never on how far outside the surface its
// coordinates lie. All coordinate arithmetic is 64-bit, so no int input can
// overflow.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vhr::raster {

// A writable view of 32-bit pixels; stride counts pixels, not bytes.
struct Surface {
  uint32_t* bits = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;

  uint32_t* Row(int64_t y) const { return bits + y * stride; }
};

// A read-only view of 32-bit pixels.
struct ConstSurface {
  const uint32_t* bits = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;

  const uint32_t* Row(int64_t y) const { return bits + y * stride; }
};

// Half-open box: columns left..right-1, rows top..bottom-1.
struct Box {
  int64_t left = 0;
  int64_t top = 0;
  int64_t right = 0;
  int64_t bottom = 0;

  bool operator==(const Box&) const = default;
};

// Fills the columns x0..x1 (inclusive) of row y, clipped.
void FillSpan(const Surface& s, int64_t x0, int64_t x1, int64_t y, uint32_t pixel);

// Fills a half-open box, clipped; an empty or inverted box fills nothing.
void FillBox(const Surface& s, const Box& box, uint32_t pixel);

// A shape as one byte per pixel, non-zero where it covers the pixel; rows
// of `width` bytes, one after the other.
struct Mask {
  const uint8_t* bits = nullptr;
  int width = 0;
  int height = 0;
};

// Sets the pixels the mask covers, its top-left at (x, y), clipped.
void FillMask(const Surface& s, int64_t x, int64_t y, const Mask& mask, uint32_t pixel);

// One-pixel line from (x0,y0) towards (x1,y1); the end point itself is not
// painted, so a zero-length line paints nothing. Along the major axis each
// step paints the pixel nearest the exact line; an exact tie rounds towards
// the end point.
void DrawLine(const Surface& s, int x0, int y0, int x1, int y1, uint32_t pixel);

// Outline of the ellipse inscribed in a half-open box, one pixel wide. A
// pixel belongs to the outline when its centre lies inside the ellipse and a
// 4-neighbour's does not; the central row and column always reach the box's
// edges and the tips never vanish, however thin the ellipse.
void DrawEllipse(const Surface& s, const Box& box, uint32_t pixel);

// Part of that outline: from the ray through the start point counter-
// clockwise (as seen on the screen) to the ray through the end point, both
// rays from the box's centre. Rays in the same direction give the whole
// ellipse.
struct ArcEnds {
  int64_t startX = 0;
  int64_t startY = 0;
  int64_t endX = 0;
  int64_t endY = 0;
};
void DrawArc(const Surface& s, const Box& box, const ArcEnds& ends, uint32_t pixel);

// Nearest-neighbour stretch of the source box onto the destination box. Either
// box may be inverted (right < left or bottom < top), which mirrors the
// picture on that axis, as the platform's stretch-blit does. Destination
// pixels that map outside the source surface are left unchanged.
void StretchCopy(const Surface& dst, const Box& dstBox, const ConstSurface& src, const Box& srcBox);

// A box to be filled with one pixel value.
struct Fill {
  Box box;
  uint32_t pixel = 0;

  bool operator==(const Fill&) const = default;
};

// The picture that FillBox of the fill and then StretchCopy leave, made row
// by row in one pass that writes each pixel once: a redraw's clear and its
// map copy together cost little more than the copy.
void FillAndStretchCopy(const Surface& dst, const Fill& fill, const Box& dstBox,
                        const ConstSurface& src, const Box& srcBox);

}  // namespace vhr::raster
