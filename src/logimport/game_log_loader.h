// The load of one game log: from "Open File" to "Closing", with the level
// selection step for every level number line. Opening the dialog, clearing
// the replay and redrawing belong to the caller.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "logimport/line_reader.h"
#include "logimport/load_sink.h"

namespace vhr {

struct MapLoadFailure {
  std::string fileName;  // as named in the map table
  std::string reason;
};

struct LoadResult {
  bool opened = false;
  std::string openError;  // why the file could not be opened or read
  // Why reading stopped part way, when it did; the samples and lines read
  // until then are kept.
  std::string readError;
  // The user cancelled the load; the samples and lines read until then are
  // kept, as after a read failure.
  bool cancelled = false;
  std::vector<MapLoadFailure> mapFailures;  // one per map file
  std::string totalText;                    // for "Total (secs):"; "0" when no sample was stored
};

// Appends the samples of the log at path to store.EventList (which the
// caller has emptied) and its lines to the event log through sink.
LoadResult LoadGameLog(const std::string& path, ReplayStore& store, MapTableType& maps,
                       LoadSink& sink);

// The same over any source of size bytes (size only shows progress). A
// source that fails before its first bytes counts as one that cannot be
// opened.
LoadResult LoadGameLogFromSource(ByteSource& source, uint64_t size, ReplayStore& store,
                                 MapTableType& maps, LoadSink& sink);

// The same over bytes already in memory (tests, fuzzing). Message processing
// is asked for by line only: there are no blocks to read.
LoadResult LoadGameLogFromBytes(std::string_view bytes, ReplayStore& store, MapTableType& maps,
                                LoadSink& sink);

}  // namespace vhr
