/*
 * Lowers a copy of the name and compares it whole, so "Base-2" gives 2 and "base-2 " gives 0.
 */
#include "game/level/base.h"

#include <cctype>

namespace Data {

int Base::TemplateNumber(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (int number = 1; number <= 3; ++number) {
    if (key == "base-" + std::to_string(number)) return number;
  }
  return 0;
}

}  // namespace Data
