// Image libraries (libpng, libjpeg) print their complaints straight to the
// process's standard error, past Qt's message handler. While one of them
// decodes a map, that stream goes nowhere: the failure reaches the user as
// the tool's own line.
#pragma once

namespace vhr::cli {

class ForeignOutputMuted {
 public:
  ForeignOutputMuted();
  ~ForeignOutputMuted();
  ForeignOutputMuted(const ForeignOutputMuted&) = delete;
  ForeignOutputMuted& operator=(const ForeignOutputMuted&) = delete;

 private:
  int saved_ = -1;  // the real standard error
};

}  // namespace vhr::cli
