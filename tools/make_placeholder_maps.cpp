// Draws a stand-in bitmap for each level's map: a grid of world coordinates
// laid out by that level's calibration, so tracks can be read against world
// positions until the game's own map file is put in its place under the
// same name.
//
//   vhr-make-placeholder-maps OUT_DIR [--list FILE]
#include <CLI/CLI.hpp>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "data/reference_tables.h"

namespace {

constexpr double kGridStep = 1000.0;  // world units between grid lines
constexpr double kMajorStep = 5000.0;

// Greys only: tracks and markers are drawn in saturated colours on top.
const QColor kBackground(20, 20, 20);
const QColor kMinorLine(48, 48, 48);
const QColor kMajorLine(72, 72, 72);
const QColor kAxis(110, 110, 110);
const QColor kLabel(140, 140, 140);
const QColor kBanner(72, 72, 72);
const QColor kNote(120, 120, 120);

// The world origin in the middle where that fits; never smaller than 1024
// pixels, never larger than the 1600 x 1600 map cache.
int SideFor(float offset) {
  return std::clamp(2 * static_cast<int>(std::lround(offset)) + 1, 1024, 1600);
}

// Converts between map pixels and world units on one axis. Pixel p covers
// world [(p - offset) * scale, (p + 1 - offset) * scale) along x; along z the
// rows run the other way.
struct Axis {
  double offset;
  double scale;
  bool flipped;  // true for z: rows grow downward, z upward
  int pixels;

  double WorldAt(double p) const { return (flipped ? offset - p : p - offset) * scale; }
  int PixelOf(double world) const {
    return static_cast<int>(std::floor(flipped ? offset - world / scale : offset + world / scale));
  }
  // The grid values that fall on the bitmap, ascending.
  std::vector<double> GridValues(double step) const {
    const double a = WorldAt(0), b = WorldAt(pixels);
    std::vector<double> values;
    for (double v = std::ceil(std::min(a, b) / step) * step; v <= std::max(a, b); v += step) {
      values.push_back(v);
    }
    return values;
  }
};

struct Level {
  int number;
  vhr::MapInfo info;
  Axis x;
  Axis z;
};

QString Number(double v) {
  return QString::number(static_cast<long long>(std::llround(v)));
}

QColor LineColour(double v) {
  if (v == 0.0) return kAxis;
  return std::fmod(std::abs(v), kMajorStep) == 0.0 ? kMajorLine : kMinorLine;
}

// Lines two pixels wide (the axes three) so that they survive the
// nearest-neighbour shrinking of a zoomed-out view.
void DrawGrid(QPainter& p, const Level& level, int w, int h) {
  for (double v : level.x.GridValues(kGridStep)) {
    const int px = level.x.PixelOf(v);
    p.fillRect(v == 0.0 ? QRect(px - 1, 0, 3, h) : QRect(px, 0, 2, h), LineColour(v));
  }
  for (double v : level.z.GridValues(kGridStep)) {
    const int py = level.z.PixelOf(v);
    p.fillRect(v == 0.0 ? QRect(0, py - 1, w, 3) : QRect(0, py, w, 2), LineColour(v));
  }
}

// Labels along the edges, and along the axes where they cross the bitmap.
// The top-left corner is left to neither edge's labels, so they never overlap.
void DrawLabels(QPainter& p, const Level& level, int w, int h) {
  constexpr int kCorner = 40;
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(kLabel);
  const int axisRow = std::clamp(level.z.PixelOf(0.0), 0, h - 1);
  const int axisColumn = std::clamp(level.x.PixelOf(0.0), 0, w - 1);
  for (double v : level.x.GridValues(kGridStep)) {
    const int px = level.x.PixelOf(v);
    if (px > kCorner) p.drawText(px + 3, 12, Number(v));
    if (v != 0.0) p.drawText(px + 3, axisRow + 14, Number(v));
  }
  for (double v : level.z.GridValues(kGridStep)) {
    const int py = level.z.PixelOf(v);
    if (py > kCorner) p.drawText(3, py - 3, Number(v));
    if (v != 0.0 && py > kCorner) p.drawText(axisColumn + 5, py - 3, Number(v));
  }
  p.setPen(kAxis);
  p.drawText(w - 40, axisRow - 6, QStringLiteral("x \u2192"));
  p.drawText(axisColumn + 6, 28, QStringLiteral("z \u2191"));
}

// The level number and "placeholder" large in the bottom-right corner, with
// how to replace the file.
void DrawBanner(QPainter& p, const Level& level, int w, int h) {
  QFont big;
  big.setStyleHint(QFont::SansSerif);
  big.setBold(true);
  big.setPixelSize(120);
  p.setFont(big);
  p.setPen(kBanner);
  const QRect corner(0, 0, w - 24, h - 70);
  p.drawText(corner, Qt::AlignRight | Qt::AlignBottom, QString::number(level.number));
  big.setPixelSize(56);
  p.setFont(big);
  p.drawText(QRect(0, 0, w - 24, h - 24), Qt::AlignRight | Qt::AlignBottom,
             QStringLiteral("placeholder"));

  QFont small;
  small.setStyleHint(QFont::SansSerif);
  small.setPixelSize(13);
  p.setFont(small);
  p.setPen(kNote);
  const vhr::MapInfo& m = level.info;
  const QString note =
      QStringLiteral(
          "%1\nworld x = (px \u2212 %2) \u00d7 %3,  world z = (%4 \u2212 py) \u00d7 %5\n"
          "Put the level's own map under this file name to replace it.")
          .arg(QString::fromStdString(m.fileName))
          .arg(m.offsetX)
          .arg(m.scaleX)
          .arg(m.offsetY)
          .arg(m.scaleY);
  p.drawText(QRect(0, 0, w - 24, h - 200), Qt::AlignRight | Qt::AlignBottom, note);
}

QImage Draw(const Level& level) {
  const int w = level.x.pixels;
  const int h = level.z.pixels;
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(kBackground);
  QPainter p(&image);
  DrawGrid(p, level, w, h);
  DrawLabels(p, level, w, h);
  DrawBanner(p, level, w, h);
  p.end();
  // Every colour is a grey, so 8 bits a pixel hold the picture exactly and
  // keep the files small.
  QList<QRgb> greys;
  for (int g = 0; g < 256; ++g) greys.push_back(qRgb(g, g, g));
  return image.convertToFormat(QImage::Format_Indexed8, greys, Qt::ThresholdDither);
}

Level LevelFor(int index, const vhr::MapInfo& info) {
  return {vhr::kLevelForMapIndex[index], info,
          Axis{info.offsetX, info.scaleX, false, SideFor(info.offsetX)},
          Axis{info.offsetY, info.scaleY, true, SideFor(info.offsetY)}};
}

int Run(int argc, char** argv) {
  CLI::App cli("Writes a placeholder bitmap for each level's map.");
  std::string outDir;
  std::string listFile;
  cli.add_option("OUT_DIR", outDir, "Directory to write the bitmaps into")->required();
  cli.add_option("--list", listFile, "Also write the file names, one a line, to this file");
  CLI11_PARSE(cli, argc, argv);

  // Drawing text needs a GUI application, never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  const QDir dir(QString::fromStdString(outDir));
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "Cannot create directory %s\n", outDir.c_str());
    return 1;
  }
  std::vector<std::string> written;
  const vhr::MapTableType table = vhr::DefaultMapTable();
  for (int i = 0; i < vhr::kMapCount; ++i) {
    const Level level = LevelFor(i, table[i]);
    const QString path = dir.filePath(QString::fromStdString(level.info.fileName));
    if (!Draw(level).save(path, "BMP")) {
      std::fprintf(stderr, "Cannot write %s\n", path.toLocal8Bit().constData());
      return 1;
    }
    written.push_back(level.info.fileName);
  }
  if (!listFile.empty()) {
    std::ofstream list(listFile);
    for (const std::string& name : written) list << name << '\n';
    if (!list) {
      std::fprintf(stderr, "Cannot write %s\n", listFile.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The build runs this program: a failure must say why, not abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vhr-make-placeholder-maps: %s\n", e.what());
    return 1;
  }
}
