// What a load needs to reach outside the replay store: the event log, the
// message pump, the map files and the map calibration boxes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/bitmap.h"

namespace vhr {

struct LoadProgress {
  uint64_t bytesRead = 0;
  uint64_t fileSize = 0;  // 0 when unknown
};

// What the platform asks of the load once its messages are processed: the
// user may have cancelled it meanwhile.
enum class LoadRequest { kGoOn, kCancel };

class LoadSink {
 public:
  virtual ~LoadSink() = default;

  // Appends one line at the end of the event log.
  virtual void AppendEventLine(const std::string& line) = 0;

  // Lets the platform process its pending messages; called for every line
  // that no state key recognises, as the game's log format asks, and for
  // every block read from a source, whatever its bytes, so that a log of
  // blanks or NULs alone keeps the window painting too. After kCancel the
  // load takes no further bytes (of a long file, the few blocks read ahead
  // are left unread) and ends as after a read failure.
  virtual LoadRequest ProcessMessages(const LoadProgress& /*progress*/) {
    return LoadRequest::kGoOn;
  }

  // Whether ProcessMessages may be asked only once in so many of those
  // calls (see MessageRoundPacer): right for a sink that lets messages
  // through only now and then, by a clock, or never. It spares the load a
  // call through the sink for nearly every line.
  virtual bool PacedMessages() const { return false; }

  // Whether the level selection step loads the map at all. A reader that
  // draws nothing (statistics over many logs) answers no: the level's map
  // index is still chosen, but no bitmap is read and no calibration shown.
  virtual bool WantsMapBitmaps() const { return true; }

  // Loads a level's map bitmap by its file name (relative to the map
  // directory). Returns null and sets error to the reason on failure; the
  // caller names the file.
  virtual std::shared_ptr<const Bitmap> LoadMapBitmap(const std::string& fileName,
                                                      std::string& error) = 0;

  // Writes a newly selected map's calibration into the four map boxes.
  virtual void WriteCalibration(const std::string& offsetX, const std::string& offsetY,
                                const std::string& scaleX, const std::string& scaleY) = 0;

  // Tells that a newly selected map is loaded and its calibration written,
  // so that the map cache can follow.
  virtual void MapLoaded() {}
};

}  // namespace vhr
