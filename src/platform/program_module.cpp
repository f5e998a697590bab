/*
 * Lists where a module may lie and tries each place with dlopen, returning the first that exports
 * the entry point. An open failure or a missing entry becomes the error only when no earlier place
 * has set one.
 */
#include "platform/program_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace vhr {

std::vector<std::string> ProgramModulePlaces(const std::string& fileName) {
  namespace fs = std::filesystem;
  std::vector<std::string> places;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    places.push_back(program.parent_path() / fileName);
    places.push_back(program.parent_path() / ".." / VHR_MODULE_INSTALL_DIR / fileName);
  }
  places.push_back(fileName);
  return places;
}

ModuleEntry LoadModuleEntry(const std::vector<std::string>& places, const char* entryName,
                            ModuleBinding binding) {
  // RTLD_NOW makes a missing library symbol fail dlopen here; RTLD_LAZY leaves binding to each
  // first call.
  const int when = binding == ModuleBinding::kAtLoad ? RTLD_NOW : RTLD_LAZY;
  ModuleEntry loaded;
  for (const std::string& place : places) {
    void* module = dlopen(place.c_str(), when | RTLD_LOCAL);
    if (module == nullptr) {
      if (loaded.error.empty()) loaded.error = dlerror();
      continue;
    }
    loaded.entry = dlsym(module, entryName);
    if (loaded.entry != nullptr) return loaded;
    // Entry points are named after the build (module_tag.h): a module from
    // another version, or any other library, has none of that name.
    if (loaded.error.empty()) {
      loaded.error = place + " is not a module of this build (it has no " + entryName + ")";
    }
    // A library without the entry is closed again. One that has the entry is returned without ever
    // being closed.
    dlclose(module);
  }
  return loaded;
}

}  // namespace vhr
