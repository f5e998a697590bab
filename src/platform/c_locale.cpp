/*
 * Creates the "C" locale on first call and hands out that one handle afterwards.
 */
#include "platform/c_locale.h"

namespace vhr {

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

}  // namespace vhr
