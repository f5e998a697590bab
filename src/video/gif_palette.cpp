#include "video/gif_palette.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vhr::video {
namespace {

constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kUnused = kOpaque;  // opaque black
constexpr int kChannels = 3;
constexpr size_t kNearestSlots = size_t{1} << 16;

int Channel(uint32_t colour, int channel) {
  return static_cast<int>((colour >> (16 - 8 * channel)) & 0xFF);
}

int DistanceSquared(uint32_t a, uint32_t b) {
  int sum = 0;
  for (int c = 0; c < kChannels; ++c) {
    const int d = Channel(a, c) - Channel(b, c);
    sum += d * d;
  }
  return sum;
}

// Runs of one colour are the rule in these pictures, so each pixel is
// first compared with the one before it.
template <typename Lookup>
void IndexPixels(const FrameView& frame, const IndexedRows& out, Lookup lookup) {
  for (int y = 0; y < frame.height; ++y) {
    const uint32_t* row = frame.Row(y);
    uint8_t* indices = out.bits + y * out.lineSize;
    uint32_t last = row[0] | kOpaque;
    uint8_t index = lookup(last);
    for (int x = 0; x < frame.width; ++x) {
      const uint32_t pixel = row[x] | kOpaque;
      if (pixel != last) {
        last = pixel;
        index = lookup(pixel);
      }
      indices[x] = index;
    }
  }
}

struct Weighted {
  uint32_t colour;
  uint64_t count;
};

// A box of median cut: the colours [begin, end) of the list.
struct Box {
  size_t begin;
  size_t end;
  int channel = 0;  // the widest
  int range = 0;    // of that channel
};

Box Measured(const std::vector<Weighted>& colours, size_t begin, size_t end) {
  Box box{begin, end};
  for (int c = 0; c < kChannels; ++c) {
    int low = 255;
    int high = 0;
    for (size_t i = begin; i < end; ++i) {
      low = std::min(low, Channel(colours[i].colour, c));
      high = std::max(high, Channel(colours[i].colour, c));
    }
    if (high - low > box.range) {
      box.range = high - low;
      box.channel = c;
    }
  }
  return box;
}

// Splits box at the median of its widest channel, weighted by how many
// pixels have each colour; both halves keep at least one colour.
std::pair<Box, Box> Split(std::vector<Weighted>& colours, const Box& box) {
  const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
  const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
  std::sort(first, last, [c = box.channel](const Weighted& a, const Weighted& b) {
    return Channel(a.colour, c) < Channel(b.colour, c);
  });
  uint64_t total = 0;
  for (auto it = first; it != last; ++it) total += it->count;
  uint64_t below = 0;
  size_t middle = box.begin + 1;
  for (size_t i = box.begin; i + 1 < box.end; ++i) {
    below += colours[i].count;
    middle = i + 1;
    if (2 * below >= total) break;
  }
  return {Measured(colours, box.begin, middle), Measured(colours, middle, box.end)};
}

uint32_t MeanColour(const std::vector<Weighted>& colours, const Box& box) {
  uint64_t sums[kChannels] = {};
  uint64_t total = 0;
  for (size_t i = box.begin; i < box.end; ++i) {
    for (int c = 0; c < kChannels; ++c) {
      sums[c] += static_cast<uint64_t>(Channel(colours[i].colour, c)) * colours[i].count;
    }
    total += colours[i].count;
  }
  uint32_t colour = kOpaque;
  if (total == 0) return colour;  // a box holds colours that occur, so never
  for (int c = 0; c < kChannels; ++c) {
    colour |= static_cast<uint32_t>((sums[c] + total / 2) / total) << (16 - 8 * c);
  }
  return colour;
}

// At most count boxes, each splitting the one of widest range.
std::vector<Box> MedianCut(std::vector<Weighted>& colours, size_t count) {
  if (colours.empty() || count == 0) return {};
  std::vector<Box> boxes{Measured(colours, 0, colours.size())};
  while (boxes.size() < count) {
    const auto widest = std::max_element(
        boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.range < b.range; });
    if (widest->range == 0) break;
    const auto [low, high] = Split(colours, *widest);
    *widest = low;
    boxes.push_back(high);
  }
  return boxes;
}

}  // namespace

GifPalette::GifPalette() {
  colours_.fill(kUnused);
}

const GifColourTable& GifPalette::Index(const FrameView& frame, const IndexedRows& out) {
  if (!completed_ && IndexExactly(frame, out)) return colours_;
  if (!completed_) Complete(frame);
  IndexPixels(frame, out, [this](uint32_t colour) { return Nearest(colour); });
  return colours_;
}

// Adds the frame's new colours to the palette; if they do not all fit,
// the palette is left as it was before the frame.
bool GifPalette::IndexExactly(const FrameView& frame, const IndexedRows& out) {
  const size_t usedBefore = used_;
  bool fits = true;
  IndexPixels(frame, out, [&](uint32_t colour) -> uint8_t {
    const auto found = exact_.find(colour);
    if (found != exact_.end()) return found->second;
    if (used_ == kGifColours) {
      fits = false;
      return 0;
    }
    colours_[used_] = colour;
    exact_.emplace(colour, static_cast<uint8_t>(used_));
    return static_cast<uint8_t>(used_++);
  });
  if (fits) return true;
  for (size_t i = usedBefore; i < used_; ++i) {
    exact_.erase(colours_[i]);
    colours_[i] = kUnused;
  }
  used_ = usedBefore;
  return false;
}

// The entries still free take the median cut of the frame's colours that
// are not in the palette yet.
void GifPalette::Complete(const FrameView& frame) {
  std::unordered_map<uint32_t, uint64_t> counts;
  for (int y = 0; y < frame.height; ++y) {
    const uint32_t* row = frame.Row(y);
    for (int x = 0; x < frame.width; ++x) {
      const uint32_t colour = row[x] | kOpaque;
      if (!exact_.contains(colour)) ++counts[colour];
    }
  }
  std::vector<Weighted> colours;
  colours.reserve(counts.size());
  for (const auto& [colour, count] : counts) colours.push_back({colour, count});
  for (const Box& box : MedianCut(colours, kGifColours - used_)) {
    colours_[used_++] = MeanColour(colours, box);
  }
  completed_ = true;
  nearest_.assign(kNearestSlots, Match{});
}

uint8_t GifPalette::Nearest(uint32_t colour) {
  const auto found = exact_.find(colour);
  if (found != exact_.end()) return found->second;
  // A multiplicative hash spreads neighbouring shades over the slots.
  Match& slot = nearest_[(colour * 2654435761u) >> 16];
  if (slot.colour == colour) return slot.index;
  int best = std::numeric_limits<int>::max();
  for (size_t i = 0; i < used_; ++i) {
    const int d = DistanceSquared(colour, colours_[i]);
    if (d < best) {
      best = d;
      slot.index = static_cast<uint8_t>(i);
    }
  }
  slot.colour = colour;
  return slot.index;
}

}  // namespace vhr::video
