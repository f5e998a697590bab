// A drawing module as another build leaves it: an entry point named as
// builds before the names carried a tag, and one with another build's tag.
// The program must call neither: each ends the process at once.
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) const void* vhr_cli_drawing_commands() {
  std::abort();
}

extern "C" __attribute__((visibility("default"))) const void*
vhr_cli_drawing_commands_0_0_9_0123456789abcdef() {
  std::abort();
}
