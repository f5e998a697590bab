// Modules of the programs' own, loaded with dlopen on first use, so that the
// libraries they bring are loaded only by the runs that need them. A module
// is looked for beside the running program (as it is built), then in the
// folder it is installed in beside the program's, then where the system
// looks for libraries.
#pragma once

#include <string>
#include <vector>

namespace vhr {

// Where the module of this file name is looked for, in order.
std::vector<std::string> ProgramModulePlaces(const std::string& fileName);

struct ModuleEntry {
  void* entry = nullptr;
  std::string error;  // why it could not be loaded, when entry is null
};

// When a module's calls into the libraries it needs are bound.
enum class ModuleBinding {
  // All as it loads: a library that lacks one fails the load, with the
  // reason, rather than end the program when the call is made.
  kAtLoad,
  // Each on its first call, as a program's own are: for the module that
  // every start of a program loads, whose hundreds of calls into Qt take
  // milliseconds to bind, most of them never made in a run.
  kOnFirstCall,
};

// The entry point named entryName of the first of places that loads and has
// it; the error is the first place's (the one the module is meant to be in).
// A library without the entry point, such as a module of another build
// (entry names carry the tag of module_tag.h), is not called.
// A module that loads stays loaded for the rest of the run.
ModuleEntry LoadModuleEntry(const std::vector<std::string>& places, const char* entryName,
                            ModuleBinding binding = ModuleBinding::kAtLoad);

}  // namespace vhr
