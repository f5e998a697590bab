/*
 * Draws the zoom arrows and the program icon with QPainter at run time. Each arrow is one
 * down-pointing polygon, flipped for up, in a red enabled form and an embossed disabled form. The
 * icon is a rounded red tile with a faint grid and two coloured tracks, drawn on a 32-unit grid
 * and scaled to whatever pixel size is asked.
 */
#include "shell/qt/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

namespace vhr {
namespace {

constexpr int kGlyphSize = 16;
constexpr int kIconDesignSize = 32;  // the icon is drawn on this grid, then scaled

// Drawn pointing down; the up arrow is its exact mirror image.
QImage DownArrow(bool enabled) {
  const QPolygon arrow({{6, 1}, {9, 1}, {9, 7}, {13, 7}, {7, 14}, {2, 7}, {6, 7}});
  QImage image(kGlyphSize, kGlyphSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  if (enabled) {
    painter.setPen(Qt::black);
    painter.setBrush(Qt::red);
    painter.drawPolygon(arrow);
  } else {
    // The usual embossed look: a white outline one pixel down and right
    // under a grey one.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::white);
    painter.drawPolygon(arrow.translated(1, 1));
    painter.setPen(QColor(128, 128, 128));
    painter.drawPolygon(arrow);
  }
  painter.end();
  return image;
}

QPixmap ArrowPixmap(ArrowDirection direction, bool enabled) {
  const QImage down = DownArrow(enabled);
  // mirrored(false, true) flips top to bottom only, so the up arrow keeps the same columns.
  return QPixmap::fromImage(direction == ArrowDirection::kDown ? down : down.mirrored(false, true));
}

void DrawIconBackground(QPainter& painter) {
  painter.setPen(QPen(QColor(40, 2, 0), 1));
  painter.setBrush(QColor(106, 4, 1));
  // The half-pixel offset puts the one-pixel border on pixel centres, so antialiasing does not
  // smear it over two rows.
  painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
  // A faint map grid.
  painter.setPen(QPen(QColor(160, 60, 40), 0.5));
  // Draws lines at 8, 16 and 24 in both directions.
  for (int line = 8; line < kIconDesignSize; line += 8) {
    painter.drawLine(QPointF(line, 3), QPointF(line, 29));
    painter.drawLine(QPointF(3, line), QPointF(29, line));
  }
}

void DrawTrack(QPainter& painter, const QColor& colour, std::initializer_list<QPointF> points) {
  QPainterPath path;
  // points must hold at least one point, since the first is dereferenced without a check.
  path.moveTo(*points.begin());
  for (auto p = points.begin() + 1; p != points.end(); ++p) path.lineTo(*p);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
  // The player's marker at the end of the track.
  const QPointF end = *(points.end() - 1);
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(colour);
  painter.drawEllipse(end, 3.2, 3.2);
}

}  // namespace

QIcon ZoomGlyph(ArrowDirection direction) {
  QIcon icon;
  icon.addPixmap(ArrowPixmap(direction, true), QIcon::Normal);
  icon.addPixmap(ArrowPixmap(direction, false), QIcon::Disabled);
  return icon;
}

QImage ProgramIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Scales the 32-unit design to the asked size: 16 gives a factor of 0.5, and 128 gives a factor
  // of 4.
  painter.scale(size / double{kIconDesignSize}, size / double{kIconDesignSize});
  DrawIconBackground(painter);
  DrawTrack(painter, QColor(255, 40, 30), {{5, 26}, {9, 19}, {15, 17}, {19, 10}, {24, 7}});
  DrawTrack(painter, QColor(60, 120, 255), {{27, 26}, {22, 23}, {18, 24}, {12, 12}});
  painter.end();
  return image;
}

QIcon ProgramIcon() {
  QIcon icon;
  // Four drawn sizes, so the icon is rendered at each of them rather than scaled from one.
  for (int size : {16, 32, 48, 128}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
  return icon;
}

}  // namespace vhr
