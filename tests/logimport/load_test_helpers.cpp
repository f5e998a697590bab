/*
 * Holds the test doubles for log loading: RecordingSink records map requests, and LoadRun loads
 * inline text into its own store, map table and sink.
 */
#include "logimport/load_test_helpers.h"

#include "support/size_only_bitmap.h"

namespace vhr::test {

std::shared_ptr<const Bitmap> RecordingSink::LoadMapBitmap(const std::string& fileName,
                                                           std::string& error) {
  mapLoads.push_back(fileName);
  // A name in missingMaps is still recorded, then fails with an error and no bitmap.
  if (missingMaps.contains(fileName)) {
    error = "No such file or directory";
    return nullptr;
  }
  return std::make_shared<SizeOnlyBitmap>(1600, 1600);
}

void LoadRun::Load(std::string_view log) {
  result = LoadGameLogFromBytes(log, store, maps, sink);
}

std::vector<std::string> LoadRun::EventLines() const {
  std::vector<std::string> lines;
  // Each position indexes the sink's event log, and at() throws if one lies past its end.
  for (const int32_t index : store.EventLinePositions) {
    lines.push_back(sink.eventLog.at(static_cast<size_t>(index)));
  }
  return lines;
}

LoadRun LoadText(std::string_view log) {
  LoadRun run;
  run.Load(log);
  return run;
}

std::string Repeated(const std::string& piece, size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += piece;
  return text;
}

}  // namespace vhr::test
