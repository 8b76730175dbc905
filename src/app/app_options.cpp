/*
 * Walks the arguments once from left to right and passes over those it does not know without a
 * word. A bad value does not stop the walk: it sets error, and a later mistake replaces the
 * message of an earlier one.
 */
#include "app/app_options.h"

#include <cstdlib>
#include <string_view>

AppOptions ParseAppOptions(int argc, char** argv) {
  AppOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--headless") {
      options.headless = true;
    } else if ((arg == "--script" || arg == "--scene" || arg == "--preferences" || arg == "--seconds" ||
                arg == "--level") &&
               !hasValue) {
      // Tested ahead of the value branches, so their argv[++i] has an argument to read.
      options.error = std::string(arg) + " needs a value";
    } else if (arg == "--script") {
      options.script = argv[++i];
    } else if (arg == "--scene") {
      options.scene = argv[++i];
    } else if (arg == "--preferences") {
      options.preferencesFolder = argv[++i];
    } else if (arg == "--seconds") {
      char* end = nullptr;
      options.seconds = std::strtod(argv[++i], &end);
      if (*end != '\0' || options.seconds < 0) options.error = "--seconds needs a number of seconds";
    } else if (arg == "--level") {
      char* end = nullptr;
      long level = std::strtol(argv[++i], &end, 10);
      // end marks where strtol stopped, so "7x" is refused.
      if (*end != '\0' || level < 1 || level > 30) {
        options.error = "--level needs a level number from 1 to 30";
      } else {
        options.level = static_cast<int>(level);
      }
    }
  }
  return options;
}
