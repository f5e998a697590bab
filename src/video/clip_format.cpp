// What a clip's format asks of its file name and its pictures. Kept apart
// from the encoder, which is loaded only when a clip is written.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

#include "video/clip_file.h"

namespace vhr::video {
namespace {

struct FormatInfo {
  ClipFormat format;
  const char* extension;
  // MP4 and WebM store colour at half resolution (4:2:0), which needs even
  // sides; a GIF's palette pictures take any size.
  bool evenSides;
};

constexpr FormatInfo kFormats[] = {
    {ClipFormat::kMp4, ".mp4", true},
    {ClipFormat::kWebm, ".webm", true},
    {ClipFormat::kGif, ".gif", false},
};

const FormatInfo& InfoFor(ClipFormat format) {
  return *std::find_if(std::begin(kFormats), std::end(kFormats),
                       [format](const FormatInfo& f) { return f.format == format; });
}

int RoundUpToEven(int side) {
  return side + (side & 1);
}

}  // namespace

std::optional<ClipFormat> ClipFormatOf(std::string_view path) {
  std::string lower(path);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const FormatInfo& f : kFormats) {
    if (lower.ends_with(f.extension)) return f.format;
  }
  return std::nullopt;
}

std::string ClipExtensions() {
  return std::string(kFormats[0].extension) + ", " + kFormats[1].extension + " or " +
         kFormats[2].extension;
}

bool HasEvenSides(ClipFormat format) {
  return InfoFor(format).evenSides;
}

ClipSize EncodedSize(const ClipSettings& settings) {
  if (!HasEvenSides(settings.format)) return {settings.width, settings.height};
  return {RoundUpToEven(settings.width), RoundUpToEven(settings.height)};
}

}  // namespace vhr::video
