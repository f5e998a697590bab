#include "video/png_file.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "video/gif_palette.h"

namespace vhr::video {
namespace {

// zlib's fastest level with matching: frames are mostly long runs of one
// colour, which it finds at once. Row filters would cost a pass per row
// and gain little on such pictures.
constexpr int kZlibLevel = 1;
constexpr size_t kMessageSize = 200;

// A frame's pixels as the PNG stores them: a palette index a pixel when the
// frame has at most 256 colours, which the replay's pictures nearly always
// have (a third of the bytes to compress, and compressing is most of a
// frame's cost), else the frame's own 32-bit pixels as RGB.
struct PngPixels {
  const FrameView* frame = nullptr;
  const uint8_t* indices = nullptr;  // width bytes a row; null for RGB
  const GifColourTable* colours = nullptr;
  size_t colourCount = 0;
};

struct PngSink {
  std::vector<unsigned char>* bytes;
  char message[kMessageSize];
};

void KeepMessage(png_structp png, png_const_charp text) {
  auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
  std::snprintf(sink->message, kMessageSize, "%s", text);
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp /*png*/, png_const_charp /*text*/) {}

void Append(png_structp png, png_bytep data, size_t size) {
  auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  bool ok = true;
  try {
    sink->bytes->insert(sink->bytes->end(), data, data + size);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) png_error(png, "out of memory");
}

void Flush(png_structp /*png*/) {}

void SetPalette(png_structp png, png_infop info, const PngPixels& pixels) {
  png_color entries[kGifColours];
  for (size_t i = 0; i < pixels.colourCount; ++i) {
    const uint32_t colour = (*pixels.colours)[i];
    entries[i] = png_color{static_cast<png_byte>(colour >> 16), static_cast<png_byte>(colour >> 8),
                           static_cast<png_byte>(colour)};
  }
  png_set_PLTE(png, info, entries, static_cast<int>(pixels.colourCount));
}

void WriteHeader(png_structp png, png_infop info, const PngPixels& pixels,
                 PngResolution resolution) {
  const FrameView& frame = *pixels.frame;
  const bool indexed = pixels.indices != nullptr;
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width),
               static_cast<png_uint_32>(frame.height), 8,
               indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (indexed) SetPalette(png, info, pixels);
  if (resolution.dotsPerMeterX > 0 && resolution.dotsPerMeterY > 0) {
    png_set_pHYs(png, info, static_cast<png_uint_32>(resolution.dotsPerMeterX),
                 static_cast<png_uint_32>(resolution.dotsPerMeterY), PNG_RESOLUTION_METER);
  }
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, kZlibLevel);
  png_write_info(png, info);
  if (indexed) return;
  // 0xffRRGGBB words lie in memory as B, G, R, 0xff.
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
}

png_const_bytep Row(const PngPixels& pixels, int y) {
  if (pixels.indices == nullptr) {
    return reinterpret_cast<png_const_bytep>(pixels.frame->Row(y));
  }
  return pixels.indices + static_cast<size_t>(y) * static_cast<size_t>(pixels.frame->width);
}

// libpng reports failure by a long jump back here, so nothing with a
// destructor lives in this function; the message is left in sink.
bool EncodeInto(const PngPixels& pixels, PngResolution resolution, PngSink& sink) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, KeepMessage, IgnoreWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &sink, Append, Flush);
  WriteHeader(png, info, pixels, resolution);
  for (int y = 0; y < pixels.frame->height; ++y) png_write_row(png, Row(pixels, y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

void WriteAll(int fd, const std::vector<unsigned char>& bytes, const std::string& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw WriteError(path, std::strerror(errno));
    done += static_cast<size_t>(n);
  }
}

}  // namespace

std::vector<unsigned char> EncodePng(const FrameView& frame, PngResolution resolution) {
  std::vector<unsigned char> bytes;
  // Enough for a frame of a few colours at once.
  bytes.reserve(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) / 8);
  PngSink sink{&bytes, "the PNG encoder failed"};
  PngPixels pixels{&frame};
  GifPalette palette;
  std::vector<uint8_t> indices(static_cast<size_t>(frame.width) *
                               static_cast<size_t>(frame.height));
  if (palette.IndexExactly(frame, IndexedRows{indices.data(), frame.width})) {
    pixels = PngPixels{&frame, indices.data(), &palette.Colours(), palette.Used()};
  }
  if (!EncodeInto(pixels, resolution, sink)) throw WriteError("", sink.message);
  return bytes;
}

void WritePngFile(const FrameView& frame, const std::string& path, PngResolution resolution) {
  std::vector<unsigned char> bytes;
  try {
    bytes = EncodePng(frame, resolution);
  } catch (const WriteError& e) {
    throw WriteError(path, e.Reason());
  }
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw WriteError(path, std::strerror(errno));
  try {
    WriteAll(fd, bytes, path);
  } catch (...) {
    close(fd);
    throw;
  }
  if (close(fd) != 0) throw WriteError(path, std::strerror(errno));
}

PngFiles::PngFiles(std::function<std::string(int)> nameOf, PngResolution resolution, int first,
                   int step)
    : nameOf_(std::move(nameOf)), resolution_(resolution), next_(first), step_(step) {}

void PngFiles::Write(const FrameView& frame) {
  WritePngFile(frame, nameOf_(next_), resolution_);
  next_ += step_;
}

std::vector<std::unique_ptr<FrameWriter>> PngFilesInTurn(
    const std::function<std::string(int)>& nameOf, PngResolution resolution, int count) {
  std::vector<std::unique_ptr<FrameWriter>> writers;
  writers.reserve(static_cast<size_t>(count));
  for (int first = 0; first < count; ++first) {
    writers.push_back(std::make_unique<PngFiles>(nameOf, resolution, first, count));
  }
  return writers;
}

}  // namespace vhr::video
