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
    } else if ((arg == "--script" || arg == "--scene" || arg == "--preferences" || arg == "--seconds") && !hasValue) {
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
    }
  }
  return options;
}
