#include "platform/qt/text_stamp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <string>
#include <unordered_map>

namespace vhr {
namespace {

// Enough for every label and event line of many redraws; past it the
// stamps start afresh rather than grow without bound.
constexpr size_t kMaxStamps = 512;

constexpr QRgb kScratchBackground = 0xFF000000;

// Qt draws the text white on black in a scratch image; every pixel it
// touches is a glyph pixel, since the font is unsmoothed. The image is kept
// from one text to the next: a new image would cost Qt a new paint engine.
QImage& Scratch(QSize atLeast) {
  thread_local QImage scratch;
  if (scratch.width() < atLeast.width() || scratch.height() < atLeast.height()) {
    scratch = QImage(std::max(scratch.width(), atLeast.width()),
                     std::max(scratch.height(), atLeast.height()), QImage::Format_RGB32);
  }
  return scratch;
}

// The glyph pixels in the top-left `size` of the scratch image.
std::vector<uint8_t> InkOf(const QImage& scratch, QSize size) {
  std::vector<uint8_t> ink(static_cast<size_t>(size.width()) * size.height());
  auto* covers = ink.data();
  for (int y = 0; y < size.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < size.width(); ++x) *covers++ = row[x] != kScratchBackground ? 1 : 0;
  }
  return ink;
}

// How far past its box the glyphs of a Latin-1 text can reach, from the ink
// of every Latin-1 character, with a pixel or two to spare for hinting and
// kerning.
struct Reach {
  int left = 0;
  int right = 0;
  int above = 0;
  int below = 0;
};

const Reach& GlyphReach() {
  static const Reach reach = [] {
    constexpr int kSpare = 2;
    const QFontMetrics metrics(CanvasFont());
    Reach r{kSpare, kSpare, kSpare, kSpare};
    for (int c = 0; c <= 0xFF; ++c) {
      const QChar ch(c);
      const QRect ink = metrics.boundingRect(ch);  // from the origin on the baseline
      r.left = std::max(r.left, kSpare - ink.left());
      r.right = std::max(r.right, kSpare + ink.right() + 1 - metrics.horizontalAdvance(ch));
      r.above = std::max(r.above, kSpare - ink.top() - metrics.ascent());
      r.below = std::max(r.below, kSpare + ink.bottom() + 1 - metrics.descent());
    }
    return r;
  }();
  return reach;
}

TextStamp Render(const QString& text) {
  const QFontMetrics metrics(CanvasFont());
  const Reach& reach = GlyphReach();
  TextStamp stamp;
  stamp.width = metrics.horizontalAdvance(text);
  stamp.height = metrics.height();
  stamp.inkLeft = -reach.left;
  stamp.inkTop = -reach.above;
  stamp.inkWidth = stamp.width + reach.left + reach.right;
  stamp.inkHeight = stamp.height + reach.above + reach.below;
  const QSize size(stamp.inkWidth, stamp.inkHeight);
  QImage& scratch = Scratch(size);
  {
    QPainter painter(&scratch);
    const QRect drawn(QPoint(0, 0), size);
    painter.fillRect(drawn, QColor::fromRgb(kScratchBackground));
    painter.setClipRect(drawn);
    painter.setFont(CanvasFont());
    painter.setPen(Qt::white);
    painter.drawText(reach.left, reach.above + metrics.ascent(), text);
  }
  stamp.ink = InkOf(scratch, size);
  return stamp;
}

}  // namespace

// Tahoma where it is installed, else the desktop's sans-serif, 11 pixels
// high either way. Unsmoothed, so text pixels carry exactly the font colour
// as the rest of the drawing does.
const QFont& CanvasFont() {
  static const QFont font = [] {
    QFont f;
    f.setStyleHint(QFont::SansSerif);
    f.setFamily(QFontDatabase::families().contains(QStringLiteral("Tahoma"))
                    ? QStringLiteral("Tahoma")
                    : QStringLiteral("sans-serif"));
    f.setPixelSize(11);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
  }();
  return font;
}

const TextStamp& StampFor(std::string_view latin1) {
  // One store per thread: a canvas is drawn on one thread at a time, and
  // none of them waits for another's text.
  thread_local std::unordered_map<std::string, TextStamp> stamps;
  std::string key(latin1);
  if (const auto found = stamps.find(key); found != stamps.end()) return found->second;
  if (stamps.size() >= kMaxStamps) stamps.clear();
  const QString text = QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
  return stamps.emplace(std::move(key), Render(text)).first->second;
}

}  // namespace vhr
