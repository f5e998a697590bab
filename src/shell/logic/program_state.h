// The program-wide state: one instance in the viewer, one per test.
#pragma once

#include "data/reference_tables.h"
#include "data/replay_store.h"
#include "data/view_state.h"

namespace vhr {

struct ProgramState {
  ReplayStore replay;
  ReferenceTables tables;
  ViewState view;
};

}  // namespace vhr
