// Text in the canvas font as the pixels Qt paints for it. Shaping and
// rasterising a label costs tens of microseconds, and a redraw writes the
// same labels and event lines as the one before it, so each text is drawn
// by Qt once and kept as a mask of the pixels its glyphs cover.
#pragma once

#include <QFont>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vhr {

// The font every canvas writes its text in.
const QFont& CanvasFont();

struct TextStamp {
  int width = 0;   // the text's advance: the width of its opaque box
  int height = 0;  // the font's line height: the height of that box
  // The glyph pixels, one byte each, over an area that reaches past the box
  // wherever a glyph may; its top-left from the box's top-left.
  int inkLeft = 0;
  int inkTop = 0;
  int inkWidth = 0;
  int inkHeight = 0;
  std::vector<uint8_t> ink;
};

// The stamp of a Latin-1 text, drawn by Qt at its first use on this thread
// and kept for the next. Needs a QGuiApplication.
const TextStamp& StampFor(std::string_view latin1);

}  // namespace vhr
