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

// The entry point named entryName of the first of places that loads and has
// it; the error is the first place's (the one the module is meant to be in).
// A library without the entry point, such as a module of another build
// (entry names carry the tag of module_tag.h), is not called.
// A module that loads stays loaded for the rest of the run.
ModuleEntry LoadModuleEntry(const std::vector<std::string>& places, const char* entryName);

}  // namespace vhr
