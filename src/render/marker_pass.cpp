/*
 * Draws one marker for each sample that shares the window's last time. GeometryOf turns a sample's
 * position and height into a float centre and size. DrawMarker draws the outline, height tick,
 * three orientation axes and optional label from that geometry, then records the marker's pixel in
 * view.PlayerScreen. RunMarkerPass walks back from the given sample while the times stay equal; it
 * collects the ids that were recorded and the players read-out. MarkerLabel formats its text into
 * the fixed text buffer.
 */
#include "render/marker_pass.h"

#include <algorithm>
#include <cstdio>

#include "data/reference_tables.h"
#include "platform/convert.h"
#include "platform/truncate.h"
#include "render/screen_mapping.h"
#include "render/text_buffer.h"

namespace vhr {
namespace {

constexpr Color kDirAxisColour = 0x800080;
constexpr Color kUpAxisColour = 0x008000;
constexpr Color kRightAxisColour = 0x000080;
// An axis vector of length 1 draws a 20-pixel line.
constexpr double kAxisLength = 20.0;  // pixels per unit of an axis vector
constexpr double kLabelOffsetX = 10.0;
constexpr int kHeightTickLength = 20;

// The marker's centre and size, each rounded to single precision before
// any pixel is derived from them.
struct MarkerGeometry {
  float sx;
  float sy;
  float m;  // circle radius when >= 0, else minus the cross's half-size
};

// m is -y * 0.02: y = -500 gives a circle of radius 10, and y = 250 gives m = -5, a cross of
// half-size 5.
MarkerGeometry GeometryOf(const gameeventtype& sample, const ViewState& view) {
  return {static_cast<float>(ScreenX(view, sample.x)), static_cast<float>(ScreenY(view, sample.z)),
          static_cast<float>(static_cast<double>(-sample.y) * 0.02)};
}

void DrawOutline(const MarkerGeometry& g, Canvas& canvas) {
  const double sx = g.sx;
  const double sy = g.sy;
  const double m = g.m;
  if (m >= 0.0) {
    // The bounding box is centred on the marker, and the arc's start and end points are both the
    // top of that box.
    canvas.Arc(TruncToInt(sx - m), TruncToInt(sy - m), TruncToInt(sx + m), TruncToInt(sy + m),
               TruncToInt(sx), TruncToInt(sy - m), TruncToInt(sx), TruncToInt(sy - m));
    return;
  }
  // With m negative, sx - m lies right of the centre; the two strokes are the diagonals of a
  // square of half-size -m.
  canvas.MoveTo(TruncToInt(sx - m), TruncToInt(sy - m));
  canvas.LineTo(TruncToInt(sx + m), TruncToInt(sy + m));
  canvas.MoveTo(TruncToInt(sx + m), TruncToInt(sy - m));
  canvas.LineTo(TruncToInt(sx - m), TruncToInt(sy + m));
}

void DrawHeightTick(const MarkerGeometry& g, int imageHeight, Canvas& canvas) {
  // The tick rises from the image's bottom row by four pixels per unit of m: an image height of
  // 600 and m of 10 give 599 - 40 = 559. A negative m puts it below the last row.
  const int hy =
      TruncToInt((static_cast<double>(imageHeight) - 1.0) - static_cast<double>(g.m) * 4.0);
  canvas.MoveTo(0, hy);
  canvas.LineTo(kHeightTickLength, hy);
}

// Only the axis's x and z components show in the top-down view.
void DrawAxis(const MarkerGeometry& g, const Vec3f& axis, Color colour, Canvas& canvas) {
  canvas.SetPenColor(colour);
  const double sx = g.sx;
  const double sy = g.sy;
  canvas.MoveTo(TruncToInt(sx), TruncToInt(sy));
  // Screen y subtracts z, as ScreenY does, so a positive z component points up.
  canvas.LineTo(TruncToInt(axis.x * kAxisLength + sx), TruncToInt(sy - axis.z * kAxisLength));
}

std::string_view NameOf(int32_t pid, const PlayerNameTable& names) {
  // Ids outside the player slots get an empty name.
  if (pid < 0 || pid >= kPlayerSlots) return {};
  return names[static_cast<size_t>(pid)];
}

}  // namespace

std::string MarkerLabel(const gameeventtype& sample, std::string_view name) {
  // %.3s stops at a NUL like the C string the name is.
  const std::string shortName(FitTextBuffer(name).substr(0, 3));
  TextBuffer buffer{};
  // snprintf returns the length the text would have, which can exceed the buffer, or a negative
  // value on error.
  const int written =
      std::snprintf(buffer.data(), buffer.size(), "%.3s %d%% Arm:%.0f%% %s", shortName.c_str(),
                    sample.health, sample.armour * 100.0, sample.HasTheFlag() ? "FLG" : "");
  // Clamping keeps rest inside the buffer: if 450 characters would have been written, used is 399,
  // room is 1, and the second snprintf writes only its terminating NUL.
  const size_t used =
      std::clamp<size_t>(static_cast<size_t>(std::max(written, 0)), 0, buffer.size() - 1);
  char* rest = buffer.data() + used;
  const size_t room = buffer.size() - used;
  // A vehicle of -1 selects the ammunition text; any other value selects the vehicle name and
  // fuel.
  if (sample.vehicle != -1) {
    std::snprintf(rest, room, " Veh:%s Fuel:%.0f%%", VehicleName(sample.vehicle),
                  sample.fuel * 100.0);
  } else {
    std::snprintf(rest, room, " (Ammo:%d %d %d)", sample.ammo, sample.bombs, sample.gas);
  }
  // The string is copied up to the buffer's first NUL.
  return std::string(buffer.data());
}

bool DrawMarker(const gameeventtype& sample, const MarkerStyle& style, const PlayerNameTable& names,
                ViewState& view, Canvas& canvas) {
  const MarkerGeometry g = GeometryOf(sample, view);
  canvas.SetPenColor(TeamColour(sample));
  DrawOutline(g, canvas);
  DrawHeightTick(g, style.imageHeight, canvas);
  DrawAxis(g, sample.dir, kDirAxisColour, canvas);
  DrawAxis(g, sample.up, kUpAxisColour, canvas);
  DrawAxis(g, sample.right, kRightAxisColour, canvas);
  // Only ids from 0 to kPlayerSlots - 1 have a PlayerScreen entry; other samples are drawn but not
  // recorded.
  const bool recorded = sample.pid >= 0 && sample.pid < kPlayerSlots;
  if (recorded) {
    view.PlayerScreen[static_cast<size_t>(sample.pid)] = {TruncToInt(g.sx), TruncToInt(g.sy)};
  }
  if (style.names) {
    canvas.SetFontColor(TeamColour(sample));
    canvas.TextOut(TruncToInt(static_cast<double>(g.sx) + kLabelOffsetX), TruncToInt(g.sy),
                   MarkerLabel(sample, NameOf(sample.pid, names)));
  }
  return recorded;
}

// A step back that lands on the list head ends the walk there, whatever the
// head's time; the head is marked too when it shares the last time.
MarkerPassResult RunMarkerPass(const SampleList& list, size_t last, const MarkerStyle& style,
                               const PlayerNameTable& names, ViewState& view, Canvas& canvas) {
  const float lastTime = list[last].time;
  MarkerPassResult result;
  // p is unsigned, so the check for 0 below must come before any step back to avoid wrapping.
  for (size_t p = last;; --p) {
    if (DrawMarker(list[p], style, names, view, canvas)) {
      // The cast is within the bitset's range, because DrawMarker returns true only for ids in
      // range.
      result.recorded.set(static_cast<size_t>(list[p].pid));
    }
    if (p == 0) return result;
    const gameeventtype& before = list[p - 1];
    // TimesDiffer treats a NaN time as equal to every time, so a NaN sample keeps the walk going.
    if (TimesDiffer(before.time, lastTime)) {
      // With times 1, 2, 2 and last = 2, the walk marks samples 2 and 1; sample 0 differs but is
      // the head, so players stays empty.
      if (p - 1 != 0) result.players = IntToStr(int64_t{before.pid} + 1);
      return result;
    }
  }
}

}  // namespace vhr
