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

// The state one form works on. A form that draws beside the window's (a
// clip's export) shares the window's replay and tables, and keeps a view
// of its own, so drawing it never moves the window's picture.
struct FormState {
  // Implicit: a form over the whole program state is the ordinary case.
  FormState(ProgramState& state) : replay(state.replay), tables(state.tables), view(state.view) {}
  FormState(ReplayStore& r, ReferenceTables& t, ViewState& v) : replay(r), tables(t), view(v) {}

  ReplayStore& replay;
  ReferenceTables& tables;
  ViewState& view;
};

}  // namespace vhr
