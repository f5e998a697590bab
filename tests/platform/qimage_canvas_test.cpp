#include "platform/qt/qimage_canvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/qt/qt_bitmap.h"
#include "platform/qt/text_stamp.h"
#include "support/gui_application.h"

namespace vhr {
namespace {

using test::GuiApplicationEnvironment;

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

[[maybe_unused]] const auto* const kGuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

constexpr Color kGreen = 0x00FF00;
constexpr Color kWhite = 0xFFFFFF;

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

// The pixel back in the platform's 0x00BBGGRR encoding.
Color ColorAt(const QImageCanvas& canvas, int x, int y) {
  const QRgb p = canvas.Image().pixel(x, y);
  return static_cast<Color>(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
}

PixelSet Painted(const QImageCanvas& canvas) {
  PixelSet painted;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (ColorAt(canvas, x, y) != kBlack) painted.insert({x, y});
    }
  }
  return painted;
}

// Every step of a line, however long, each at the pixel nearest the exact
// line along the minor axis (an exact tie goes towards the end point); the
// end point is left out and only what lands on a width x height surface is
// kept. The canvas must paint exactly this after clipping.
PixelSet ReferenceLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int width, int height) {
  const int64_t dx = x1 - x0;
  const int64_t dy = y1 - y0;
  const int64_t adx = std::llabs(dx);
  const int64_t ady = std::llabs(dy);
  const int64_t sx = dx < 0 ? -1 : 1;
  const int64_t sy = dy < 0 ? -1 : 1;
  auto nearest = [](int64_t num, int64_t den) { return (2 * num + den) / (2 * den); };
  PixelSet pixels;
  const int64_t steps = std::max(adx, ady);
  for (int64_t i = 0; i < steps; ++i) {
    const int64_t x = adx >= ady ? x0 + sx * i : x0 + sx * nearest(i * adx, ady);
    const int64_t y = adx >= ady ? y0 + sy * nearest(i * ady, adx) : y0 + sy * i;
    if (x >= 0 && x < width && y >= 0 && y < height) {
      pixels.insert({static_cast<int>(x), static_cast<int>(y)});
    }
  }
  return pixels;
}

class QImageCanvasTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;

  PixelSet Line(int x0, int y0, int x1, int y1) {
    QImageCanvas canvas(kWidth, kHeight);
    canvas.SetPenColor(kWhite);
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
    return Painted(canvas);
  }

  QImageCanvas canvas_{kWidth, kHeight};
};

TEST_F(QImageCanvasTest, StartsBlack) {
  EXPECT_THAT(Painted(canvas_), IsEmpty());
}

TEST_F(QImageCanvasTest, ColoursArriveAsBlueGreenRed) {
  canvas_.SetPixel(0, 0, kRed);
  canvas_.SetPixel(1, 0, kBlue);
  canvas_.SetPixel(2, 0, 0x123456);
  EXPECT_EQ(canvas_.Image().pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(canvas_.Image().pixel(1, 0), qRgb(0, 0, 255));
  EXPECT_EQ(canvas_.Image().pixel(2, 0), qRgb(0x56, 0x34, 0x12));
}

TEST_F(QImageCanvasTest, SetPixelOutsideTheSurfaceIsIgnored) {
  for (const auto& [x, y] : {Pixel{-1, 0}, Pixel{0, -1}, Pixel{kWidth, 0}, Pixel{0, kHeight},
                             Pixel{INT_MIN, INT_MIN}, Pixel{INT_MAX, INT_MAX}}) {
    canvas_.SetPixel(x, y, kWhite);
  }
  EXPECT_THAT(Painted(canvas_), IsEmpty());
}

TEST_F(QImageCanvasTest, LineLeavesItsEndPixelUnpainted) {
  EXPECT_THAT(Line(2, 2, 6, 2), ElementsAre(Pair(2, 2), Pair(3, 2), Pair(4, 2), Pair(5, 2)));
  EXPECT_THAT(Line(3, 3, 3, 3), IsEmpty());
  EXPECT_THAT(Line(3, 3, 4, 4), ElementsAre(Pair(3, 3)));
}

TEST_F(QImageCanvasTest, LineToContinuesFromTheLastEndPoint) {
  canvas_.SetPenColor(kWhite);
  canvas_.MoveTo(1, 1);
  canvas_.LineTo(4, 1);
  canvas_.LineTo(4, 4);
  EXPECT_THAT(Painted(canvas_),
              ElementsAre(Pair(1, 1), Pair(2, 1), Pair(3, 1), Pair(4, 1), Pair(4, 2), Pair(4, 3)));
}

TEST_F(QImageCanvasTest, StraightAndDiagonalLinesArePixelExact) {
  struct Case {
    int x0, y0, x1, y1;
    PixelSet expected;
  };
  const Case cases[] = {
      {5, 1, 1, 1, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
      {2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}}},
      {2, 3, 2, 0, {{2, 3}, {2, 2}, {2, 1}}},
      {0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {4, 0, 0, 4, {{4, 0}, {3, 1}, {2, 2}, {1, 3}}},
      {0, 6, 3, 3, {{0, 6}, {1, 5}, {2, 4}}},
      {0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
      {0, 0, 2, 6, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Line(c.x0, c.y0, c.x1, c.y1), c.expected)
        << "line " << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
  }
}

TEST_F(QImageCanvasTest, ClippedLinesPaintWhatTheWholeWalkPaints) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> coord(-400, 400);
  for (int n = 0; n < 2000; ++n) {
    const int x0 = coord(rng), y0 = coord(rng), x1 = coord(rng), y1 = coord(rng);
    ASSERT_EQ(Line(x0, y0, x1, y1), ReferenceLine(x0, y0, x1, y1, kWidth, kHeight))
        << "line " << x0 << "," << y0 << " to " << x1 << "," << y1;
  }
}

TEST_F(QImageCanvasTest, LongLinesThroughTheSurfaceMatchTheWholeWalk) {
  struct Case {
    int x0, y0, x1, y1;
  };
  // Millions of steps, crossing the surface at shallow and steep slopes that
  // are not simple fractions.
  const Case cases[] = {
      {-2999980, -1299990, 3000027, 1300011},
      {3000031, 1300017, -2999977, -1299983},
      {-700013, -2999989, 700041, 3000007},
      {40 - 1999999, 47, 40 + 1999993, 1},
  };
  for (const Case& c : cases) {
    const PixelSet expected = ReferenceLine(c.x0, c.y0, c.x1, c.y1, kWidth, kHeight);
    ASSERT_THAT(expected, ::testing::Not(IsEmpty())) << "the case must cross the surface";
    EXPECT_EQ(Line(c.x0, c.y0, c.x1, c.y1), expected)
        << "line " << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
  }
}

TEST_F(QImageCanvasTest, HugeCoordinatesPaintOnlyTheVisiblePixels) {
  PixelSet row5, column9, diagonal, rowTo10;
  for (int x = 0; x < kWidth; ++x) row5.insert({x, 5});
  for (int y = 0; y < kHeight; ++y) column9.insert({9, y});
  for (int i = 0; i < kHeight; ++i) diagonal.insert({i, i});
  for (int x = 0; x < 10; ++x) rowTo10.insert({x, 7});

  EXPECT_EQ(Line(-2000000000, 5, 2000000000, 5), row5);
  EXPECT_EQ(Line(9, 2000000000, 9, -2000000000), column9);
  EXPECT_EQ(Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX), diagonal);
  EXPECT_EQ(Line(INT_MAX, INT_MAX, INT_MIN, INT_MIN), diagonal);
  EXPECT_EQ(Line(-2000000000, 7, 10, 7), rowTo10);
  EXPECT_THAT(Line(-2000000000, -5, 2000000000, -1), IsEmpty());
  EXPECT_THAT(Line(INT_MIN, INT_MAX, INT_MAX, INT_MAX), IsEmpty());
  // Slope 1/2 through the origin from lattice points of the line: the pattern
  // repeats every two columns, so a short line through the surface paints
  // the same pixels.
  EXPECT_EQ(Line(-2000000000, -1000000000, 2000000000, 1000000000),
            ReferenceLine(-100, -50, 200, 100, kWidth, kHeight));
}

TEST_F(QImageCanvasTest, LineUsesThePenColour) {
  canvas_.SetPenColor(kRed);
  canvas_.MoveTo(0, 0);
  canvas_.LineTo(3, 0);
  EXPECT_EQ(canvas_.Image().pixel(1, 0), qRgb(255, 0, 0));
}

// Draws with corners from the far ends of the int range and around the
// surface's edges: nothing may be painted outside the call's own box.
TEST_F(QImageCanvasTest, ExtremeBoxesPaintOnlyInsideThemselves) {
  const int corners[] = {INT_MIN, INT_MIN + 1, -2000000000, -70,        -1,
                         0,       1,           30,          kWidth - 1, kWidth,
                         kHeight, 2000000000,  INT_MAX - 1, INT_MAX};
  std::mt19937 rng(7);
  std::uniform_int_distribution<size_t> pick(0, std::size(corners) - 1);
  QImageCanvas source(kWidth, kHeight);
  source.SetBrushColor(kGreen);
  source.Rectangle(0, 0, kWidth, kHeight);
  QImage white(2, 3, QImage::Format_RGB32);
  white.fill(qRgb(255, 255, 255));
  const QtBitmap whiteBitmap(white);
  int callsThatPainted = 0;
  for (int n = 0; n < 3000; ++n) {
    const int l = corners[pick(rng)], t = corners[pick(rng)];
    const int r = corners[pick(rng)], b = corners[pick(rng)];
    QImageCanvas canvas(kWidth, kHeight);
    canvas.SetPenColor(kWhite);
    canvas.SetBrushColor(kWhite);
    switch (n % 4) {
      case 0:
        canvas.Arc(l, t, r, b, l, t, l, t);
        break;
      case 1:
        canvas.Rectangle(l, t, r, b);
        break;
      case 2:
        canvas.StretchDraw({l, t, r, b}, whiteBitmap);
        break;
      default:
        canvas.CopyRect({l, t, r, b}, source, {r, b, l, t});
        break;
    }
    const int64_t x0 = std::min(l, r), x1 = std::max(l, r);
    const int64_t y0 = std::min(t, b), y1 = std::max(t, b);
    const PixelSet painted = Painted(canvas);
    callsThatPainted += painted.empty() ? 0 : 1;
    for (const auto& [x, y] : painted) {
      ASSERT_TRUE(x >= x0 && x < x1 && y >= y0 && y < y1)
          << "call " << n % 4 << " box " << l << "," << t << "," << r << "," << b << " painted "
          << x << "," << y;
    }
  }
  EXPECT_GT(callsThatPainted, 300) << "the corners must often put boxes over the surface";
}

// A circle in the box 10..29 x 10..29 (right and bottom edges excluded).
class ArcTest : public QImageCanvasTest {
 protected:
  PixelSet Circle() {
    canvas_.SetPenColor(kGreen);
    canvas_.Arc(10, 10, 30, 30, 20, 10, 20, 10);
    return Painted(canvas_);
  }
};

TEST_F(ArcTest, CoincidentEndsDrawTheWholeEllipseInsideTheBox) {
  const PixelSet circle = Circle();
  ASSERT_THAT(circle, ::testing::Not(IsEmpty()));
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
  for (const auto& [x, y] : circle) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  EXPECT_EQ(left, 10);
  EXPECT_EQ(right, 29);
  EXPECT_EQ(top, 10);
  EXPECT_EQ(bottom, 29);
  for (const Pixel& extreme : {Pixel{10, 19}, Pixel{10, 20}, Pixel{29, 19}, Pixel{29, 20},
                               Pixel{19, 10}, Pixel{20, 10}, Pixel{19, 29}, Pixel{20, 29}}) {
    EXPECT_TRUE(circle.count(extreme)) << extreme.first << "," << extreme.second;
  }
  EXPECT_FALSE(circle.count({20, 20})) << "only the outline is drawn";
  EXPECT_FALSE(circle.count({11, 11})) << "the corners of the box stay empty";
  EXPECT_EQ(ColorAt(canvas_, 10, 19), kGreen);
}

TEST_F(ArcTest, WholeEllipseIsSymmetricAndClosed) {
  const PixelSet circle = Circle();
  for (const auto& [x, y] : circle) {
    EXPECT_TRUE(circle.count({39 - x, y}) && circle.count({x, 39 - y}) && circle.count({y, x}))
        << x << "," << y;
  }
  // Each row of the box meets the outline on both sides of the centre.
  for (int y = 10; y < 30; ++y) {
    int leftHalf = 0, rightHalf = 0;
    for (int x = 10; x < 30; ++x) (x < 20 ? leftHalf : rightHalf) += circle.count({x, y}) ? 1 : 0;
    EXPECT_GT(leftHalf, 0) << "row " << y;
    EXPECT_GT(rightHalf, 0) << "row " << y;
  }
}

TEST_F(ArcTest, SmallAndThinBoxesKeepTheirExtremes) {
  struct Case {
    int l, t, r, b;
    PixelSet mustHave;
  };
  const Case cases[] = {
      {5, 5, 6, 6, {{5, 5}}},
      {5, 5, 7, 7, {{5, 5}, {6, 5}, {5, 6}, {6, 6}}},
      {5, 5, 8, 25, {{6, 5}, {6, 24}, {5, 15}, {7, 15}}},
      {2, 5, 42, 8, {{2, 6}, {41, 6}, {22, 5}, {22, 7}}},
  };
  for (const Case& c : cases) {
    QImageCanvas canvas(kWidth, kHeight);
    canvas.SetPenColor(kWhite);
    canvas.Arc(c.l, c.t, c.r, c.b, c.l, c.t, c.l, c.t);
    const PixelSet painted = Painted(canvas);
    for (const Pixel& p : c.mustHave) {
      EXPECT_TRUE(painted.count(p)) << "box " << c.l << "," << c.t << "," << c.r << "," << c.b
                                    << " lacks " << p.first << "," << p.second;
    }
    for (const auto& [x, y] : painted) {
      EXPECT_TRUE(x >= c.l && x < c.r && y >= c.t && y < c.b) << x << "," << y;
    }
  }
}

TEST_F(ArcTest, DistinctEndsDrawCounterClockwiseFromStartToEnd) {
  canvas_.SetPenColor(kWhite);
  canvas_.Arc(10, 10, 30, 30, 40, 20, 20, 0);  // from the right to the top
  const PixelSet arc = Painted(canvas_);
  EXPECT_TRUE(arc.count({29, 19}));
  EXPECT_TRUE(arc.count({20, 10}));
  for (const auto& [x, y] : arc) {
    EXPECT_TRUE(x >= 20 && y < 20) << "outside the upper right quarter: " << x << "," << y;
  }
}

TEST_F(ArcTest, HugeBoxesCostOnlyTheirVisibleRows) {
  // A flat ellipse whose top touches row 0: across the surface only that
  // row belongs to the outline.
  canvas_.SetPenColor(kWhite);
  canvas_.Arc(-2000000000, 0, 2000000000, 2000000000, 0, 0, 0, 0);
  PixelSet row0;
  for (int x = 0; x < kWidth; ++x) row0.insert({x, 0});
  EXPECT_EQ(Painted(canvas_), row0);

  QImageCanvas inside(kWidth, kHeight);
  inside.SetPenColor(kWhite);
  inside.Arc(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 0, 0);  // surface well inside it
  inside.Arc(INT_MAX - 10, 0, INT_MAX, 10, 0, 0, 0, 0);        // far to the right
  EXPECT_THAT(Painted(inside), IsEmpty());
}

TEST_F(QImageCanvasTest, RectangleFillsWithTheBrushAndOutlinesWithThePen) {
  const std::pair<Pixel, Pixel> cornerOrders[] = {{{2, 3}, {8, 7}}, {{8, 7}, {2, 3}}};
  for (const auto& [from, to] : cornerOrders) {
    QImageCanvas canvas(kWidth, kHeight);
    canvas.SetBrushColor(kGreen);
    canvas.SetPenColor(kRed);
    canvas.Rectangle(from.first, from.second, to.first, to.second);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        const bool inside = x >= 2 && x <= 7 && y >= 3 && y <= 6;
        const bool edge = inside && (x == 2 || x == 7 || y == 3 || y == 6);
        const Color expected = edge ? kRed : inside ? kGreen : kBlack;
        EXPECT_EQ(ColorAt(canvas, x, y), expected) << x << "," << y;
      }
    }
  }
}

TEST_F(QImageCanvasTest, RectangleClipsHugeBoxesAndClearsTheSurface) {
  canvas_.SetPenColor(kRed);
  canvas_.SetBrushColor(kGreen);
  canvas_.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(ColorAt(canvas_, 0, 0), kGreen);
  EXPECT_EQ(ColorAt(canvas_, kWidth - 1, kHeight - 1), kGreen);

  // The clear step: black pen and brush over a box larger than the surface.
  canvas_.SetPenColor(kBlack);
  canvas_.SetBrushColor(kBlack);
  canvas_.Rectangle(0, 0, kWidth + 100, kHeight + 100);
  EXPECT_THAT(Painted(canvas_), IsEmpty());

  canvas_.SetBrushColor(kGreen);
  canvas_.Rectangle(5, 5, 5, 9);  // no width: nothing
  EXPECT_THAT(Painted(canvas_), IsEmpty());
}

TEST_F(QImageCanvasTest, TextSitsOnAnOpaqueBrushColouredBox) {
  canvas_.SetBrushColor(kGreen);
  canvas_.SetFontColor(kRed);
  canvas_.TextOut(5, 6, "Hi");
  const PixelSet painted = Painted(canvas_);
  ASSERT_THAT(painted, ::testing::Not(IsEmpty()));
  int right = 0, bottom = 0, fontPixels = 0;
  for (const auto& [x, y] : painted) {
    EXPECT_GE(x, 5);
    EXPECT_GE(y, 6);
    right = std::max(right, x), bottom = std::max(bottom, y);
    const Color c = ColorAt(canvas_, x, y);
    EXPECT_TRUE(c == kGreen || c == kRed) << "unsmoothed text: " << x << "," << y;
    fontPixels += c == kRed ? 1 : 0;
  }
  EXPECT_GT(fontPixels, 5);
  // The whole box is covered: every pixel from the top-left to the far
  // corner is either background or glyph.
  EXPECT_EQ(static_cast<int>(painted.size()), (right - 5 + 1) * (bottom - 6 + 1));
  EXPECT_EQ(ColorAt(canvas_, 5, 6), kGreen);
  EXPECT_GE(bottom - 6 + 1, 11) << "11-pixel font";
}

TEST_F(QImageCanvasTest, TextIsClippedAtAnyDistance) {
  canvas_.SetBrushColor(kGreen);
  canvas_.SetFontColor(kRed);
  canvas_.TextOut(INT_MAX, INT_MAX, "far away");
  canvas_.TextOut(INT_MIN, 0, "far away");
  canvas_.TextOut(0, kHeight, "just below");
  EXPECT_THAT(Painted(canvas_), IsEmpty());

  canvas_.TextOut(-3, -4, "    partly visible");
  EXPECT_EQ(ColorAt(canvas_, 0, 0), kGreen);
}

// TextOut as Qt paints it straight onto the image: the opaque box of the
// text's advance and line height, then the glyphs in the font colour.
QImage QtText(QImage image, int x, int y, const std::string& latin1, QRgb brush, QRgb font) {
  const QString text = QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
  const QFontMetrics metrics(CanvasFont());
  QPainter painter(&image);
  painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), QColor(brush));
  painter.setFont(CanvasFont());
  painter.setPen(QColor(font));
  painter.drawText(x, y + metrics.ascent(), text);
  return image;
}

std::string Latin1From(int first, int last) {
  std::string text;
  for (int c = first; c <= last; ++c) text += static_cast<char>(c);
  return text;
}

// The canvas keeps each text's pixels for the next redraw instead of asking
// Qt again: what it paints, the first time and from then on, is what Qt
// paints, over any background and where the text is cut by the edges.
TEST(QImageCanvasText, StoredTextPaintsWhatQtPaints) {
  constexpr int kTextWidth = 700;
  constexpr int kTextHeight = 40;
  const std::string texts[] = {
      "P0 100% Arm:50%  (Ammo:30 2 1)",
      "Pla 45% Arm:0% FLG Veh:Tank-Green Fuel:25%",
      "Joined: AVATAR, Tiffany; fjord {[|]} Wa.",
      "j",
      "",
      Latin1From(0x20, 0x7E),
      Latin1From(0xA0, 0xFF),
  };
  const Pixel places[] = {{2, 12},   {0, 0}, {-5, 7}, {13, -6}, {kTextWidth - 20, kTextHeight - 9},
                          {-250, 30}};
  const QRgb green = qRgb(0, 255, 0), red = qRgb(255, 0, 0);
  for (const std::string& text : texts) {
    for (const auto& [x, y] : places) {
      for (int drawing = 1; drawing <= 2; ++drawing) {
        QImageCanvas canvas(kTextWidth, kTextHeight);
        canvas.SetBrushColor(0x505050);
        canvas.Rectangle(0, 0, kTextWidth / 2, kTextHeight);
        const QImage expected = QtText(canvas.Image(), x, y, text, green, red);
        canvas.SetBrushColor(kGreen);
        canvas.SetFontColor(kRed);
        canvas.TextOut(x, y, text);
        ASSERT_TRUE(canvas.Image() == expected)
            << "drawing " << drawing << " of \"" << text << "\" at " << x << "," << y;
      }
    }
  }
}

QtBitmap Quadrants() {
  QImage image(2, 2, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(255, 0, 0));
  image.setPixel(1, 0, qRgb(0, 255, 0));
  image.setPixel(0, 1, qRgb(0, 0, 255));
  image.setPixel(1, 1, qRgb(255, 255, 255));
  return QtBitmap(image);
}

// Top-left red, top-right green, bottom-left blue, bottom-right white.
TEST_F(QImageCanvasTest, StretchDrawScalesAndMirrors) {
  const QtBitmap bitmap = Quadrants();
  canvas_.StretchDraw({0, 0, 4, 4}, bitmap);
  canvas_.StretchDraw({12, 0, 8, 4}, bitmap);  // right before left: mirrored
  const Color expected[4][8] = {
      {kRed, kRed, kGreen, kGreen, kGreen, kGreen, kRed, kRed},
      {kRed, kRed, kGreen, kGreen, kGreen, kGreen, kRed, kRed},
      {kBlue, kBlue, kWhite, kWhite, kWhite, kWhite, kBlue, kBlue},
      {kBlue, kBlue, kWhite, kWhite, kWhite, kWhite, kBlue, kBlue},
  };
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int cx = x < 4 ? x : x + 4;
      EXPECT_EQ(ColorAt(canvas_, cx, y), expected[y][x]) << cx << "," << y;
    }
  }
  EXPECT_EQ(ColorAt(canvas_, 4, 0), kBlack);
  EXPECT_EQ(ColorAt(canvas_, 0, 4), kBlack);
}

TEST_F(QImageCanvasTest, StretchDrawPicksNearestSourcePixels) {
  QImage row(7, 1, QImage::Format_RGB32);
  for (int x = 0; x < 7; ++x) row.setPixel(x, 0, qRgb(x + 1, 0, 0));
  canvas_.StretchDraw({0, 0, 3, 1}, QtBitmap(row));                    // shrink 7 to 3
  canvas_.StretchDraw({0, 1, 14, 2}, QtBitmap(row.copy(0, 0, 3, 1)));  // grow 3 to 14
  const int shrunk[] = {2, 4, 6};
  for (int x = 0; x < 3; ++x) EXPECT_EQ(ColorAt(canvas_, x, 0), Color(shrunk[x])) << x;
  const int grown[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3};
  for (int x = 0; x < 14; ++x) EXPECT_EQ(ColorAt(canvas_, x, 1), Color(grown[x])) << x;
}

TEST_F(QImageCanvasTest, StretchDrawClipsHugeDestinations) {
  const QtBitmap bitmap = Quadrants();
  // Columns left of x = 0 take the bitmap's left half: only its right half shows.
  canvas_.StretchDraw({-2000000000, 0, 2000000000, 8}, bitmap);
  EXPECT_EQ(ColorAt(canvas_, 0, 0), kGreen);
  EXPECT_EQ(ColorAt(canvas_, kWidth - 1, 3), kGreen);
  EXPECT_EQ(ColorAt(canvas_, 0, 4), kWhite);
  EXPECT_EQ(ColorAt(canvas_, kWidth - 1, 7), kWhite);
  EXPECT_EQ(ColorAt(canvas_, 0, 8), kBlack);

  canvas_.StretchDraw({kWidth - 2, 20, kWidth + 2, 24}, bitmap);  // half off the right edge
  EXPECT_EQ(ColorAt(canvas_, kWidth - 2, 20), kRed);
  EXPECT_EQ(ColorAt(canvas_, kWidth - 1, 23), kBlue);

  QImageCanvas whole(kWidth, kHeight);
  whole.StretchDraw({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, bitmap);
  EXPECT_EQ(ColorAt(whole, 0, 0), kWhite) << "the surface lies in the bottom-right quadrant";
  EXPECT_EQ(ColorAt(whole, kWidth - 1, kHeight - 1), kWhite);
}

TEST_F(QImageCanvasTest, StretchDrawIgnoresForeignAndEmptyBitmaps) {
  class OtherBitmap : public Bitmap {
   public:
    int Width() const override { return 4; }
    int Height() const override { return 4; }
  };
  canvas_.StretchDraw({0, 0, 8, 8}, OtherBitmap());
  canvas_.StretchDraw({0, 0, 8, 8}, QtBitmap(QImage()));
  EXPECT_THAT(Painted(canvas_), IsEmpty());
}

// A source whose pixel (x, y) has red x + 1 and green y + 1.
QImageCanvas Gradient(int width, int height) {
  QImageCanvas canvas(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      canvas.SetPixel(x, y, static_cast<Color>((x + 1) | (y + 1) << 8));
  }
  return canvas;
}

Color GradientAt(int x, int y) {
  return static_cast<Color>((x + 1) | (y + 1) << 8);
}

TEST_F(QImageCanvasTest, CopyRectCopiesAndStretches) {
  const QImageCanvas source = Gradient(10, 10);
  canvas_.CopyRect({0, 0, 4, 4}, source, {2, 3, 6, 7});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(ColorAt(canvas_, x, y), GradientAt(x + 2, y + 3));
  }
  EXPECT_EQ(ColorAt(canvas_, 4, 0), kBlack);

  // One pixel wider than the source: one source column is doubled.
  canvas_.CopyRect({20, 0, 25, 1}, source, {0, 0, 4, 1});
  const int columns[] = {0, 1, 2, 2, 3};
  for (int x = 0; x < 5; ++x) {
    EXPECT_EQ(ColorAt(canvas_, 20 + x, 0), GradientAt(columns[x], 0)) << x;
  }
}

TEST_F(QImageCanvasTest, CopyRectClipsBothSides) {
  const QImageCanvas source = Gradient(10, 10);
  // Source columns past its right edge leave the destination as it was.
  canvas_.CopyRect({0, 0, 4, 1}, source, {8, 0, 12, 1});
  EXPECT_EQ(ColorAt(canvas_, 0, 0), GradientAt(8, 0));
  EXPECT_EQ(ColorAt(canvas_, 1, 0), GradientAt(9, 0));
  EXPECT_EQ(ColorAt(canvas_, 2, 0), kBlack);

  // A destination of four billion pixels squeezes the source to a point.
  QImageCanvas huge(kWidth, kHeight);
  huge.CopyRect({INT_MIN + 1, INT_MIN + 1, INT_MAX, INT_MAX}, source, {0, 0, 10, 10});
  EXPECT_EQ(ColorAt(huge, 0, 0), GradientAt(5, 5));
  EXPECT_EQ(ColorAt(huge, kWidth - 1, kHeight - 1), GradientAt(5, 5));
}

TEST_F(QImageCanvasTest, CopyRectWithinOneCanvasReadsThePixelsBeforeTheCopy) {
  QImageCanvas canvas = Gradient(6, 1);
  canvas.CopyRect({1, 0, 6, 1}, canvas, {0, 0, 5, 1});
  const int columns[] = {0, 0, 1, 2, 3, 4};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(ColorAt(canvas, x, 0), GradientAt(columns[x], 0)) << x;
}

// The clear step: pen and brush of one colour over the image control's box,
// larger than any surface here unless given.
void Clear(QImageCanvas& canvas, Color c, const Rect& control = {0, 0, 1000, 1000}) {
  canvas.SetPenColor(c);
  canvas.SetBrushColor(c);
  canvas.Rectangle(control.left, control.top, control.right, control.bottom);
}

// The canvas writes a clear only when the next call draws, so that a map
// copied over it fills and copies in one pass. Whatever comes next must
// draw what it draws on a clear that was written at once (read back first),
// whether the clear covers the surface or an image control smaller than it.
TEST_F(QImageCanvasTest, WhatFollowsAClearDrawsAsOnAWrittenClear) {
  const QImageCanvas map = Gradient(40, 30);
  const QtBitmap bitmap(map.Image());
  struct Step {
    const char* name;
    std::function<void(QImageCanvas&)> draw;
  };
  const Step steps[] = {
      {"nothing", [](QImageCanvas&) {}},
      {"a copy at 1:1 partly off the surface",
       [&](QImageCanvas& c) {
         c.CopyRect({-5, 20, 35, 50}, map, {0, 0, 40, 30});
       }},
      {"a copy one pixel wider and taller",
       [&](QImageCanvas& c) {
         c.CopyRect({10, 5, 51, 36}, map, {0, 0, 40, 30});
       }},
      {"a copy partly from off the source",
       [&](QImageCanvas& c) {
         c.CopyRect({0, 0, 30, 25}, map, {20, 15, 50, 40});
       }},
      {"a mirrored copy",
       [&](QImageCanvas& c) {
         c.CopyRect({40, 0, 0, 30}, map, {0, 0, 40, 30});
       }},
      {"a copy within the canvas",
       [](QImageCanvas& c) {
         c.CopyRect({1, 0, kWidth, kHeight}, c, {0, 0, kWidth - 1, kHeight});
       }},
      {"a stretched bitmap",
       [&](QImageCanvas& c) {
         c.StretchDraw({-10, -10, 100, 70}, bitmap);
       }},
      {"a pixel", [](QImageCanvas& c) { c.SetPixel(3, 4, kRed); }},
      {"a pixel off the surface", [](QImageCanvas& c) { c.SetPixel(-1, 4, kRed); }},
      {"a line",
       [](QImageCanvas& c) {
         c.SetPenColor(kRed);
         c.LineTo(50, 30);
       }},
      {"an arc",
       [](QImageCanvas& c) {
         c.SetPenColor(kRed);
         c.Arc(5, 5, 30, 20, 5, 5, 5, 5);
       }},
      {"a rectangle",
       [](QImageCanvas& c) {
         c.SetPenColor(kRed);
         c.SetBrushColor(kGreen);
         c.Rectangle(5, 5, 20, 20);
       }},
      {"text",
       [](QImageCanvas& c) {
         c.SetFontColor(kRed);
         c.TextOut(3, 3, "Hi");
       }},
      {"another clear over all", [](QImageCanvas& c) { Clear(c, kGreen); }},
      {"another clear inside",
       [](QImageCanvas& c) {
         Clear(c, kGreen, {5, 5, 20, 15});
       }},
      {"another clear across",
       [](QImageCanvas& c) {
         Clear(c, kGreen, {20, 10, 70, 60});
       }},
  };
  const Rect controls[] = {{0, 0, kWidth + 10, kHeight + 10}, {0, 0, 40, 30}};
  for (const Rect& control : controls) {
    for (const Step& step : steps) {
      QImageCanvas waiting = Gradient(kWidth, kHeight);
      Clear(waiting, kBlue, control);
      step.draw(waiting);
      QImageCanvas written = Gradient(kWidth, kHeight);
      Clear(written, kBlue, control);
      static_cast<void>(written.Image());
      step.draw(written);
      EXPECT_TRUE(waiting.Image() == written.Image())
          << step.name << " after a clear of " << control.right << " x " << control.bottom;
    }
  }
}

// A redraw lays the clear and the map and draws over them; the canvas lays
// them again only where it was drawn on since, when they are the ones it
// last laid. After any mix of drawing, floors of the same or other boxes, a
// map changed in between and snapshots put back, the picture must be the
// one the clear and the copy give when they are laid in full one after the
// other.
TEST(QImageCanvasFloor, AFloorLaidAgainOnlyWhereDrawnIsTheFloorLaidInFull) {
  constexpr int kWide = 200;
  constexpr int kTall = 150;
  QImageCanvas map = Gradient(90, 70);
  QImageCanvas tracked(kWide, kTall);
  QImageCanvas full(kWide, kTall);
  std::unique_ptr<CanvasSnapshot> trackedKept = tracked.Snapshot();
  std::unique_ptr<CanvasSnapshot> fullKept = full.Snapshot();
  const Rect dests[] = {{0, 0, kWide, kTall}, {-5, 3, 85, 73}, {150, 0, 30, 140}, {10, 10, 60, 50}};
  const Rect controls[] = {{0, 0, kWide + 10, kTall + 10}, {0, 0, 120, 100}};
  std::mt19937 random(2024);
  const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const auto x = [&] { return below(kWide + 40) - 20; };
  const auto y = [&] { return below(kTall + 40) - 20; };
  int floors = 0;
  for (int step = 0; step < 2000; ++step) {
    std::function<void(QImageCanvas&)> draw;
    switch (below(10)) {
      case 0: {
        const int x0 = x(), y0 = y(), x1 = x0 + below(41) - 20, y1 = y0 + below(41) - 20;
        draw = [=](QImageCanvas& c) {
          c.SetPenColor(kRed);
          c.MoveTo(x0, y0);
          c.LineTo(x1, y1);
        };
        break;
      }
      case 1: {
        const int x0 = x(), y0 = y(), w = below(12), h = below(12);
        draw = [=](QImageCanvas& c) {
          c.SetPenColor(kGreen);
          c.Arc(x0, y0, x0 + w, y0 + h, x0, y0, x0, y0);
        };
        break;
      }
      case 2: {
        const int x0 = x(), y0 = y(), x1 = x0 + below(9) + 1, y1 = y0 + below(9) + 1;
        draw = [=](QImageCanvas& c) {
          c.SetPenColor(kRed);
          c.SetBrushColor(kWhite);
          c.Rectangle(x0, y0, x1, y1);
        };
        break;
      }
      case 3: {
        const int x0 = x(), y0 = y();
        draw = [=](QImageCanvas& c) {
          c.SetFontColor(kBlue);
          c.TextOut(x0, y0, "P3 12.5");
        };
        break;
      }
      case 4: {
        const int x0 = x(), y0 = y();
        draw = [=](QImageCanvas& c) { c.SetPixel(x0, y0, kGreen); };
        break;
      }
      case 5: {
        const int x0 = x(), y0 = y();
        draw = [&map, x0, y0](QImageCanvas& c) {
          c.CopyRect({x0, y0, x0 + 15, y0 + 10}, map, {0, 0, 30, 20});
        };
        break;
      }
      case 6:
        map.SetPixel(below(90), below(70), static_cast<Color>(step));
        continue;
      case 7:
        if (below(2) == 0) {
          trackedKept = tracked.Snapshot();
          fullKept = full.Snapshot();
        } else {
          tracked.Restore(*trackedKept);
          full.Restore(*fullKept);
        }
        continue;
      default: {
        const Rect dest = dests[below(3) == 0 ? below(4) : 0];
        const Rect control = controls[below(4) == 0 ? 1 : 0];
        Clear(tracked, kBlue, control);
        tracked.CopyRect(dest, map, {0, 0, 90, 70});
        Clear(full, kBlue, control);
        static_cast<void>(full.Image());  // the clear written alone, the copy on its own
        full.CopyRect(dest, map, {0, 0, 90, 70});
        ++floors;
        ASSERT_TRUE(tracked.Image() == full.Image()) << "step " << step;
        continue;
      }
    }
    draw(tracked);
    draw(full);
  }
  EXPECT_GT(floors, 300);
}

TEST_F(QImageCanvasTest, CopyRectReadsASourceWhoseClearIsStillToBeWritten) {
  QImageCanvas source = Gradient(10, 10);
  Clear(source, kGreen);
  canvas_.CopyRect({0, 0, 10, 10}, source, {0, 0, 10, 10});
  EXPECT_EQ(ColorAt(canvas_, 0, 0), kGreen);
  EXPECT_EQ(ColorAt(canvas_, 9, 9), kGreen);
  EXPECT_EQ(ColorAt(canvas_, 10, 10), kBlack);
}

// What is put back is the surface as it stood at the snapshot, however
// often it is put back: drawing after the snapshot does not reach it.
TEST_F(QImageCanvasTest, RestorePutsBackThePixelsAndTheDrawingState) {
  canvas_.SetPixel(3, 4, kGreen);
  canvas_.SetPenColor(kRed);
  canvas_.SetBrushColor(kGreen);
  canvas_.SetFontColor(kBlue);
  canvas_.MoveTo(10, 10);
  const QImage atSnapshot = canvas_.Image().copy();
  const std::unique_ptr<CanvasSnapshot> snapshot = canvas_.Snapshot();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    canvas_.SetPenColor(kWhite);
    canvas_.SetBrushColor(kWhite);
    canvas_.SetFontColor(kWhite);
    canvas_.Rectangle(0, 0, kWidth, kHeight);
    canvas_.MoveTo(0, 40);
    canvas_.Restore(*snapshot);
    EXPECT_EQ(canvas_.Image(), atSnapshot);
    // The pen continues from its position at the snapshot, in its colours.
    canvas_.LineTo(14, 10);
    canvas_.Rectangle(20, 20, 24, 24);
    canvas_.TextOut(30, 30, "Hi");
    EXPECT_EQ(ColorAt(canvas_, 9, 10), kBlack);
    EXPECT_EQ(ColorAt(canvas_, 10, 10), kRed);
    EXPECT_EQ(ColorAt(canvas_, 13, 10), kRed);
    EXPECT_EQ(ColorAt(canvas_, 20, 20), kRed) << "outline";
    EXPECT_EQ(ColorAt(canvas_, 21, 21), kGreen) << "fill";
    EXPECT_EQ(ColorAt(canvas_, 30, 30), kGreen) << "text background";
    int fontPixels = 0;
    for (int y = 30; y < kHeight; ++y) {
      for (int x = 30; x < kWidth; ++x) fontPixels += ColorAt(canvas_, x, y) == kBlue ? 1 : 0;
    }
    EXPECT_GT(fontPixels, 5);
  }
}

// A clear still waiting to be written is part of the surface as it stands;
// one waiting when a snapshot is put back is not.
TEST_F(QImageCanvasTest, ASnapshotHoldsAClearStillToBeWritten) {
  canvas_.SetPixel(1, 1, kRed);
  Clear(canvas_, kGreen);
  const std::unique_ptr<CanvasSnapshot> snapshot = canvas_.Snapshot();
  canvas_.SetPixel(2, 2, kRed);
  Clear(canvas_, kBlue);
  canvas_.Restore(*snapshot);
  canvas_.SetPixel(3, 3, kRed);
  EXPECT_EQ(ColorAt(canvas_, 1, 1), kGreen);
  EXPECT_EQ(ColorAt(canvas_, 2, 2), kGreen);
  EXPECT_EQ(ColorAt(canvas_, 3, 3), kRed);
  EXPECT_EQ(ColorAt(canvas_, 4, 4), kGreen);
}

TEST_F(QImageCanvasTest, RestoreRefusesASnapshotOfAnotherSizeOrKind) {
  QImageCanvas wider(kWidth + 1, kHeight);
  wider.SetPixel(0, 0, kRed);
  EXPECT_THROW(canvas_.Restore(*wider.Snapshot()), std::invalid_argument);
  EXPECT_THROW(canvas_.Restore(CanvasSnapshot()), std::invalid_argument);
  EXPECT_THAT(Painted(canvas_), IsEmpty());
  QImageCanvas sameSize(kWidth, kHeight);
  sameSize.SetPixel(1, 2, kRed);
  canvas_.Restore(*sameSize.Snapshot());
  EXPECT_THAT(Painted(canvas_), ElementsAre(Pair(1, 2)));
}

}  // namespace
}  // namespace vhr
