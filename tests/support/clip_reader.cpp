/*
 * Decodes a clip file with FFmpeg. It opens the demuxer, insists on exactly one stream, and opens
 * that stream's decoder. It records the container, codec, pixel format, size, frame rate and
 * whether the moov box comes before mdat. It then reads every packet and counts the decoded
 * frames, converting frame number keep to RGB. Any failure is reported to the running test, and
 * the clip is returned as filled so far.
 */
#include "support/clip_reader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "video/av_handles.h"

namespace vhr::test_support {
namespace {

// avformat_close_input takes a pointer to the pointer, so the deleter passes its own copy.
struct InputClose {
  void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
// As the writer converted: BT.709 for the YUV formats, exact for GIF's.
std::vector<uint32_t> ToRgb32(const AVFrame& frame) {
  // The product is taken in size_t so that large frames do not overflow int.
  std::vector<uint32_t> rgb(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height));
  SwsContext* scale = sws_getContext(
      frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
      frame.height, AV_PIX_FMT_RGB32, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
  if (frame.colorspace == AVCOL_SPC_BT709) {
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    // Limited-range BT.709 in, full-range out; brightness 0, with contrast and saturation at 1.0
    // in 16.16 fixed point.
    sws_setColorspaceDetails(scale, bt709, 0, bt709, 1, 0, 1 << 16, 1 << 16);
  }
  uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(rgb.data())};
  // Four bytes a pixel with no padding, so the rows lie back to back at width pixels each.
  const int strides[1] = {frame.width * 4};
  sws_scale(scale, frame.data, frame.linesize, 0, frame.height, planes, strides);
  sws_freeContext(scale);
  // Forces alpha to opaque, so every word reads as 0xffRRGGBB whatever swscale wrote there.
  for (uint32_t& pixel : rgb) pixel |= 0xFF000000u;
  return rgb;
}

// Finds the first occurrence of each four-character box name anywhere in the file's bytes.
bool MoovBeforeMdat(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t moov = bytes.find("moov");
  const size_t mdat = bytes.find("mdat");
  return moov != std::string::npos && mdat != std::string::npos && moov < mdat;
}

}  // namespace

ReadClip ReadClipFile(const std::string& path, int keep) {
  ReadClip clip;
  AVFormatContext* opened = nullptr;
  // The "file:" prefix keeps FFmpeg from treating a colon in the path as another protocol.
  const std::string url = "file:" + path;
  if (avformat_open_input(&opened, url.c_str(), nullptr, nullptr) < 0) {
    ADD_FAILURE() << "cannot open " << path;
    return clip;
  }
  std::unique_ptr<AVFormatContext, InputClose> input(opened);
  if (avformat_find_stream_info(input.get(), nullptr) < 0 || input->nb_streams != 1) {
    ADD_FAILURE() << "no single stream in " << path;
    return clip;
  }
  const AVStream& stream = *input->streams[0];
  const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
  av::Codec codec(avcodec_alloc_context3(decoder));
  avcodec_parameters_to_context(codec.get(), stream.codecpar);
  if (avcodec_open2(codec.get(), decoder, nullptr) < 0) {
    ADD_FAILURE() << "cannot decode " << path;
    return clip;
  }
  clip.container = input->iformat->name;
  clip.codec = decoder->name;
  clip.pixelFormat = av_get_pix_fmt_name(static_cast<AVPixelFormat>(stream.codecpar->format));
  clip.width = stream.codecpar->width;
  clip.height = stream.codecpar->height;
  clip.fps = av_q2d(stream.avg_frame_rate);
  clip.indexFirst = MoovBeforeMdat(path);
  av::Packet packet(av_packet_alloc());
  av::Frame frame(av_frame_alloc());
  auto drain = [&] {
    while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
      // Post-increment makes keep zero-based; if keep is past the last frame, picture stays empty.
      if (clip.frames++ == keep) clip.picture = ToRgb32(*frame);
    }
  };
  while (av_read_frame(input.get(), packet.get()) >= 0) {
    avcodec_send_packet(codec.get(), packet.get());
    av_packet_unref(packet.get());
    drain();
  }
  // A null packet puts the decoder into draining mode, so the frames it still holds come out in
  // the last drain.
  avcodec_send_packet(codec.get(), nullptr);
  drain();
  return clip;
}

}  // namespace vhr::test_support
