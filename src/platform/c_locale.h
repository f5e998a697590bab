// Numbers in logs and in the boxes are always written with a decimal point,
// but a GUI toolkit adopts the user's locale at start-up, and with it the C
// library's formatted reads and writes may expect a decimal comma.
#pragma once

#include <locale.h>

namespace vhr {

// The "C" locale, created once.
locale_t CLocale();

// Puts the calling thread in the "C" locale until the end of the scope.
class ScopedCLocale {
 public:
  ScopedCLocale() : previous_(uselocale(CLocale())) {}
  ~ScopedCLocale() { uselocale(previous_); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  locale_t previous_;
};

}  // namespace vhr
