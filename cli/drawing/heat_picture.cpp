/*
 * Paints a heatmap onto a map picture by blending each non-empty grid cell directly into the
 * pixels, then draws a legend box in the bottom left. A cell's value is turned into a level on a
 * log scale against the grid's maximum. That level picks both the ramp colour and the opacity, so
 * denser cells are hotter and more opaque. The legend labels the ramp with 0, the value at level
 * one half, and the maximum. It says "no samples" when the maximum is 0.
 */
#include "cli/drawing/heat_picture.h"

#include <fmt/format.h>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "render/heat_ramp.h"

namespace vhr::cli {
namespace {

// The thinnest trace stays see-through so the map under it reads; the
// densest cells all but hide it.
constexpr double kLeastOpacity = 0.35;
// A level runs from 0 to 1, and opacity scales linearly with it from kLeastOpacity up to this
// value.
constexpr double kMostOpacity = 0.9;

constexpr int kLegendMargin = 8;
constexpr int kLegendWidth = 220;
constexpr int kLegendHeight = 48;
constexpr int kLegendPadding = 6;
constexpr int kLegendBarHeight = 10;
constexpr int kLegendTextPixels = 11;
constexpr QRgb kLegendBackground = 0xFF202020;
constexpr QRgb kLegendText = 0xFFFFFFFF;

// Color keeps red in its low byte, green at shift 8 and blue at shift 16.
int Channel(Color colour, int shift) {
  return static_cast<int>((colour >> shift) & 0xFF);
}

// Linear mix per channel: under red 200, over red 0 and opacity 0.35 give round(130) = 130.
QRgb Blend(QRgb under, Color over, double opacity) {
  const auto mix = [opacity](int a, int b) {
    return static_cast<int>(std::lround(a * (1 - opacity) + b * opacity));
  };
  return qRgb(mix(qRed(under), Channel(over, 0)), mix(qGreen(under), Channel(over, 8)),
              mix(qBlue(under), Channel(over, 16)));
}

void BlendCell(QImage& picture, QRect cell, Color colour, double opacity) {
  // Cells on the right and bottom edges can reach past the picture, so only their overlap with it
  // is painted.
  const QRect onPicture = cell.intersected(picture.rect());
  for (int y = onPicture.top(); y <= onPicture.bottom(); ++y) {
    // Reading a row as QRgb relies on the picture being 32-bit, which PaintHeat ensures before
    // calling this.
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = onPicture.left(); x <= onPicture.right(); ++x)
      row[x] = Blend(row[x], colour, opacity);
  }
}

// Three significant digits: 42 stays "42", while 1234.5 becomes "1.23e+03".
QString ValueText(double value) {
  return QString::fromStdString(fmt::format("{:.3g}", value));
}

void PaintRamp(QPainter& painter, QRect bar) {
  for (int x = 0; x < bar.width(); ++x) {
    // Maps x from 0 up to width - 1 onto levels 0 to 1; a bar one pixel wide would divide by zero,
    // so it gets level 1.
    const Color colour = HeatColour(bar.width() == 1 ? 1.0 : x / (bar.width() - 1.0));
    painter.setPen(QColor(Channel(colour, 0), Channel(colour, 8), Channel(colour, 16)));
    painter.drawLine(bar.left() + x, bar.top(), bar.left() + x, bar.bottom());
  }
}

}  // namespace

double HeatLevel(double value, double max) {
  // Zero or negative input gives level 0. Value 9 against max 99 gives ln 10 / ln 100 = 0.5.
  if (value <= 0 || max <= 0) return 0;
  return std::log1p(value) / std::log1p(max);
}

void PaintHeat(QImage& picture, const HeatGrid& smoothed) {
  // Converting makes every scan line hold one 32-bit RGB value per pixel, which BlendCell writes
  // directly.
  picture = std::move(picture).convertToFormat(QImage::Format_RGB32);
  const double max = smoothed.Max();
  const int cell = smoothed.Cell();
  for (int row = 0; row < smoothed.Rows(); ++row) {
    for (int column = 0; column < smoothed.Columns(); ++column) {
      const double value = smoothed.At(column, row);
      if (value <= 0) continue;
      // At level 0.5, opacity is 0.35 + 0.55 × 0.5 = 0.625.
      const double level = HeatLevel(value, max);
      BlendCell(picture, QRect(column * cell, row * cell, cell, cell), HeatColour(level),
                kLeastOpacity + (kMostOpacity - kLeastOpacity) * level);
    }
  }
}

QRect LegendRect(QSize picture) {
  // On a picture 600 high, the box's top is at 600 − 8 − 48 = 544.
  return {kLegendMargin, picture.height() - kLegendMargin - kLegendHeight, kLegendWidth,
          kLegendHeight};
}

void PaintLegend(QImage& picture, double max, int cell) {
  QPainter painter(&picture);
  const QRect box = LegendRect(picture.size());
  painter.fillRect(box, QColor::fromRgb(kLegendBackground));
  const QRect inside =
      box.adjusted(kLegendPadding, kLegendPadding, -kLegendPadding, -kLegendPadding);
  QFont font = painter.font();
  font.setPixelSize(kLegendTextPixels);
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(kLegendText));
  const QString caption =
      max > 0
          ? QString::fromStdString(fmt::format("samples per {0} x {0} px cell, log scale", cell))
          : QString("no samples");
  painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop, caption);
  // The bar starts one text line plus 4 pixels below the caption.
  const QRect bar(inside.left(), inside.top() + kLegendTextPixels + 4, inside.width(),
                  kLegendBarHeight);
  PaintRamp(painter, bar);
  // PaintRamp left the pen on the last ramp colour, so the text colour is set again.
  painter.setPen(QColor::fromRgb(kLegendText));
  painter.drawText(inside, Qt::AlignLeft | Qt::AlignBottom, "0");
  if (max > 0) {
    // The value whose level is one half, under the middle of the bar.
    painter.drawText(inside, Qt::AlignHCenter | Qt::AlignBottom,
                     ValueText(std::expm1(std::log1p(max) / 2)));
    painter.drawText(inside, Qt::AlignRight | Qt::AlignBottom, ValueText(max));
  }
}

}  // namespace vhr::cli
