// The clip encoder on FFmpeg's libraries, built as a module of its own that
// ClipFile loads when the first clip is made (see encoder_module.h).
#include "video/clip_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "video/av_handles.h"
#include "video/gif_palette.h"
#include "video/partial_file.h"

namespace vhr::video {
namespace {

struct CodecChoice {
  ClipFormat format;
  const char* muxer;
  const char* encoder;
  const char* encoderName;  // for messages
};

constexpr CodecChoice kCodecs[] = {
    {ClipFormat::kMp4, "mp4", "libx264", "H.264 encoder (libx264)"},
    {ClipFormat::kWebm, "webm", "libvpx-vp9", "VP9 encoder (libvpx-vp9)"},
    {ClipFormat::kGif, "gif", "gif", "GIF encoder"},
};

const CodecChoice& ChoiceFor(ClipFormat format) {
  return *std::find_if(std::begin(kCodecs), std::end(kCodecs),
                       [format](const CodecChoice& c) { return c.format == format; });
}

// Thin one-pixel lines and small text must stay readable, which takes a
// quality well above what is usual for film. The encoder must keep pace
// with the drawing on two cores: a fast preset, no frames held back for
// lookahead, and each frame's slices encoded side by side.
constexpr const char* kH264Options[][2] = {
    {"crf", "16"}, {"preset", "superfast"}, {"tune", "animation,zerolatency"}};
// The fastest of libvpx's own settings; the quality is held by the CRF.
constexpr const char* kVp9Options[][2] = {
    {"crf", "20"}, {"b", "0"}, {"deadline", "realtime"}, {"cpu-used", "8"}, {"row-mt", "1"}};

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

struct FormatFree {
  void operator()(AVFormatContext* c) const {
    if (c->pb != nullptr) avio_closep(&c->pb);
    avformat_free_context(c);
  }
};
struct Dictionary {
  AVDictionary* entries = nullptr;
  ~Dictionary() { av_dict_free(&entries); }
  void Set(const char* key, const char* value) { av_dict_set(&entries, key, value, 0); }
};

}  // namespace

class ClipEncoder final : public FrameWriter {
 public:
  ClipEncoder(const std::string& path, const ClipSettings& s)
      : file(path),
        settings(s),
        choice(ChoiceFor(s.format)),
        // The formats with even sides store 4:2:0 colour; a GIF a palette.
        pixels(HasEvenSides(s.format) ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_PAL8),
        size(EncodedSize(s)) {}
  ClipEncoder(const ClipEncoder&) = delete;
  ClipEncoder& operator=(const ClipEncoder&) = delete;
  // The GIF muxer holds the last frame back (its delay is known only when
  // the next one comes) and lets go of it only in the trailer, so a GIF
  // abandoned after its header, failed or cancelled, is ended here; its
  // temporary file goes in any case. The other muxers free what they hold
  // with their context.
  ~ClipEncoder() override {
    if (headerWritten && !ended && settings.format == ClipFormat::kGif) {
      av_write_trailer(format.get());
    }
  }

  // Makes the file and writes the clip's header.
  void Open();
  void Write(const FrameView& frame) override;
  void Finish() override;

 private:
  [[noreturn]] void Fail(const std::string& reason) const {
    throw WriteError(file.Target(), reason);
  }
  void Check(int result) const {
    if (result < 0) Fail(AvError(result));
  }
  void OpenCodec(const AVCodec& codec);
  void OpenFile();
  void MakePicture();
  void FillPicture(const FrameView& frame);
  void Send(const AVFrame* picture);
  void CheckOutput() const;

  PartialFile file;
  ClipSettings settings;
  const CodecChoice& choice;
  const AVPixelFormat pixels;
  ClipSize size;
  std::unique_ptr<AVFormatContext, FormatFree> format;
  av::Codec codec;
  AVStream* stream = nullptr;
  av::Frame picture;
  av::Packet packet{av_packet_alloc()};
  av::Scale scale;
  std::vector<uint32_t> padded;  // a frame grown to even sides
  GifPalette palette;
  int64_t next = 0;
  bool headerWritten = false;
  bool ended = false;  // the trailer was tried
};

namespace {

// FFmpeg's own notes (x264's settings, a muxer's warnings) would go
// straight to the process's standard error; a failure reaches the caller
// as a WriteError instead.
void KeepFfmpegQuiet() {
  static const bool quiet = [] {
    av_log_set_level(AV_LOG_QUIET);
    return true;
  }();
  (void)quiet;
}

}  // namespace

void ClipEncoder::Open() {
  KeepFfmpegQuiet();
  const AVCodec* found = avcodec_find_encoder_by_name(choice.encoder);
  if (found == nullptr) Fail(std::string("this FFmpeg has no ") + choice.encoderName);
  // The file protocol takes the rest of the URL as the path's bytes.
  const std::string url = "file:" + file.TemporaryPath();
  AVFormatContext* made = nullptr;
  Check(avformat_alloc_output_context2(&made, nullptr, choice.muxer, url.c_str()));
  format.reset(made);
  OpenCodec(*found);
  OpenFile();
  MakePicture();
}

void ClipEncoder::OpenCodec(const AVCodec& found) {
  codec.reset(avcodec_alloc_context3(&found));
  if (!codec || !packet) Fail(AvError(AVERROR(ENOMEM)));
  AVCodecContext& c = *codec;
  c.width = size.width;
  c.height = size.height;
  c.pix_fmt = pixels;
  c.time_base = AVRational{1, settings.fps};
  c.framerate = AVRational{settings.fps, 1};
  c.thread_count = 0;  // as many as the machine has
  if (pixels == AV_PIX_FMT_YUV420P) {
    c.color_range = AVCOL_RANGE_MPEG;
    c.colorspace = AVCOL_SPC_BT709;
    c.color_primaries = AVCOL_PRI_BT709;
    c.color_trc = AVCOL_TRC_IEC61966_2_1;
  }
  if ((format->oformat->flags & AVFMT_GLOBALHEADER) != 0) c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  Dictionary options;
  if (settings.format == ClipFormat::kMp4) {
    for (const auto& [key, value] : kH264Options) options.Set(key, value);
  } else if (settings.format == ClipFormat::kWebm) {
    for (const auto& [key, value] : kVp9Options) options.Set(key, value);
  }
  const int opened = avcodec_open2(&c, &found, &options.entries);
  if (opened < 0) Fail(std::string("the ") + choice.encoderName + " failed: " + AvError(opened));
  stream = avformat_new_stream(format.get(), nullptr);
  if (stream == nullptr) Fail(AvError(AVERROR(ENOMEM)));
  stream->time_base = c.time_base;
  Check(avcodec_parameters_from_context(stream->codecpar, &c));
}

void ClipEncoder::OpenFile() {
  Check(avio_open(&format->pb, format->url, AVIO_FLAG_WRITE));
  Dictionary options;
  // The index before the pictures, so the clip plays while it downloads.
  if (settings.format == ClipFormat::kMp4) options.Set("movflags", "+faststart");
  Check(avformat_write_header(format.get(), &options.entries));
  headerWritten = true;
  CheckOutput();
}

void ClipEncoder::MakePicture() {
  picture.reset(av_frame_alloc());
  if (!picture) Fail(AvError(AVERROR(ENOMEM)));
  picture->format = pixels;
  picture->width = size.width;
  picture->height = size.height;
  Check(av_frame_get_buffer(picture.get(), 0));
  if (pixels != AV_PIX_FMT_YUV420P) return;
  if (size.width != settings.width || size.height != settings.height) {
    padded.assign(static_cast<size_t>(size.width) * static_cast<size_t>(size.height),
                  settings.padColour | 0xFF000000u);
  }
  scale.reset(sws_getContext(size.width, size.height, AV_PIX_FMT_RGB32, size.width, size.height,
                             AV_PIX_FMT_YUV420P, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr,
                             nullptr));
  if (!scale) Fail("the colour conversion could not be set up");
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  sws_setColorspaceDetails(scale.get(), bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
}

void ClipEncoder::FillPicture(const FrameView& frame) {
  Check(av_frame_make_writable(picture.get()));
  if (pixels == AV_PIX_FMT_PAL8) {
    const GifColourTable& colours =
        palette.Index(frame, IndexedRows{picture->data[0], picture->linesize[0]});
    std::memcpy(picture->data[1], colours.data(), sizeof colours);
    return;
  }
  FrameView source = frame;
  if (!padded.empty()) {
    for (int y = 0; y < frame.height; ++y) {
      std::copy_n(frame.Row(y), frame.width, padded.data() + static_cast<size_t>(y) * size.width);
    }
    source = FrameView{padded.data(), size.width, size.height, size.width};
  }
  const auto* rows = reinterpret_cast<const uint8_t*>(source.bits);
  const int stride = static_cast<int>(source.stride * 4);
  sws_scale(scale.get(), &rows, &stride, 0, size.height, picture->data, picture->linesize);
}

// Hands the picture (or, with none, the end) to the encoder and writes
// every packet it gives back.
void ClipEncoder::Send(const AVFrame* input) {
  Check(avcodec_send_frame(codec.get(), input));
  while (true) {
    const int received = avcodec_receive_packet(codec.get(), packet.get());
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
    Check(received);
    // Every frame lasts one tick; without it, an MP4's edit list ends at
    // the last frame's start and players drop that frame.
    packet->duration = 1;
    av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
    packet->stream_index = stream->index;
    Check(av_interleaved_write_frame(format.get(), packet.get()));
    CheckOutput();
  }
}

// The file's own errors (a full disk) surface here, not where the bytes
// were handed over.
void ClipEncoder::CheckOutput() const {
  if (format->pb != nullptr && format->pb->error < 0) Fail(AvError(format->pb->error));
}

void ClipEncoder::Finish() {
  Send(nullptr);
  ended = true;
  Check(av_write_trailer(format.get()));
  avio_flush(format->pb);
  CheckOutput();
  Check(avio_closep(&format->pb));
  file.Commit();
}

void ClipEncoder::Write(const FrameView& frame) {
  if (frame.width != settings.width || frame.height != settings.height) {
    Fail("a frame is not of the clip's size");
  }
  FillPicture(frame);
  picture->pts = next++;
  Send(picture.get());
}

}  // namespace vhr::video

vhr::video::FrameWriter* vhr_open_clip_encoder(const std::string& path,
                                               const vhr::video::ClipSettings& settings) {
  auto encoder = std::make_unique<vhr::video::ClipEncoder>(path, settings);
  encoder->Open();
  return encoder.release();
}
