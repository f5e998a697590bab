/*
 * Runs one redraw of the replay view over a shared DrawContext. It reads the window start, clears
 * the image, shifts the view origin for lock-on, then draws the map layer and zoom caption, the
 * tracks, and the markers. The lock-on shift runs before the map and tracks are drawn. The marker
 * pass takes the track pass's last visited sample. The end time and the marker text go to labels.
 */
#include "render/draw_command.h"

#include <algorithm>
#include <limits>

#include "platform/convert.h"
#include "render/map_layer.h"
#include "render/marker_pass.h"
#include "render/track_pass.h"

namespace vhr {
namespace {

constexpr Color kEventLineColour = 0x0000FF;
constexpr int kLockOnMaxId = 15;

int32_t ShiftedOrigin(int32_t origin, int halfSize, int32_t playerAt) {
  const int64_t shifted = int64_t{origin} + halfSize - playerAt;
  // Sums in 64 bits and saturates: origin 2147483000 plus half size 800 minus 0 gives INT32_MAX
  // instead of wrapping.
  return static_cast<int32_t>(std::clamp<int64_t>(shifted, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Moves the origin so that the locked player's latest marker lands in the
// middle of the image; the shift stays for later redraws and commands.
void ApplyLockOnShift(DrawContext& ctx) {
  if (!ctx.CheckBox3.Checked()) return;
  const int id = StrToInt(ctx.Edit7.Text());
  // Ids outside 0..15 leave the origin unchanged.
  if (id < 0 || id > kLockOnMaxId) return;
  const ScreenPoint locked = ctx.view.PlayerScreen[static_cast<size_t>(id)];
  ctx.view.OriginX = ShiftedOrigin(ctx.view.OriginX, ctx.Image1.Width() / 2, locked.x);
  ctx.view.OriginY = ShiftedOrigin(ctx.view.OriginY, ctx.Image1.Height() / 2, locked.y);
}

TrackPassSettings ReadTrackSettings(const DrawContext& ctx) {
  TrackPassSettings settings;
  settings.lines = ctx.CheckBox1.Checked();
  settings.showAll = ctx.CheckBox2.Checked();
  settings.timePos = static_cast<float>(ctx.view.TimePos);
  settings.timeSpan = ctx.view.TimeSpan;
  return settings;
}

TrackPassResult DrawTracks(DrawContext& ctx, TrackWalk walk) {
  const SampleList& list = ctx.store.EventList;
  const TrackPassSettings settings = ReadTrackSettings(ctx);
  const EventLines events(ctx.ListBox1, ctx.store.EventLinePositions);
  TrackPainter painter(ctx.Image1.Surface(), ctx.view, settings, events, ctx.Label5);
  // Only the indexed walk updates the index to the current list before using it; the walk from the
  // head needs no index.
  if (walk == TrackWalk::kFromHead) return RunTrackPassFromHead(list, settings, painter);
  ctx.index.Update(list);
  return RunTrackPass(list, ctx.index, settings, painter);
}

std::string DrawMarkers(DrawContext& ctx, const TrackPassResult& tracks) {
  // With nothing visited there is no last sample to mark, so the players label is emptied.
  if (!tracks.visitedAny) return {};
  const MarkerStyle style{ctx.CheckBoxNames.Checked(), ctx.Image1.Height()};
  return RunMarkerPass(ctx.store.EventList, tracks.lastVisited, style, ctx.store.PlayerNames,
                       ctx.view, ctx.Image1.Surface());
}

}  // namespace

void DrawReplay(DrawContext& ctx, TrackWalk walk) {
  ctx.view.TimePos = ctx.TrackBar1.Position();
  ButtonClearClick(ctx.Image1);
  ApplyLockOnShift(ctx);
  DrawMapLayer(ctx);
  ShowZoomCaption(ctx);
  ctx.Image1.Surface().SetFontColor(kEventLineColour);
  const TrackPassResult tracks = DrawTracks(ctx, walk);
  // Label4 keeps its old caption when the pass visited nothing.
  if (tracks.visitedAny) ctx.Label4.SetCaption(FloatToStr(static_cast<double>(tracks.endTime)));
  ctx.Label16.SetCaption(DrawMarkers(ctx, tracks));
}

void ButtonDrawClick(DrawContext& ctx) {
  DrawReplay(ctx, TrackWalk::kIndexed);
}

}  // namespace vhr
