// Any text as a headless script against the sandbox scene: every line runs or is refused with
// its number, and the whole script ends in bounded time (a one-second step keeps the hour a
// line may ask for short here).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/headless/headless_driver.h"
#include "platform/headless/sandbox_scene.h"
#include "platform/headless/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr std::size_t MAX_LINES_TEXT = 4096;  // a few dozen lines is plenty to explore
  platform::HeadlessOptions options;
  options.step = 1;
  options.setup = RegisterSandboxScene;
  options.scene = "Sandbox";
  platform::HeadlessDriver game(std::move(options));
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size < MAX_LINES_TEXT ? size : MAX_LINES_TEXT));
  std::ostringstream out;
  std::ostringstream errors;
  platform::RunScript(game, script, out, errors);
  return 0;
}
