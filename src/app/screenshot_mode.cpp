#include "app/screenshot_mode.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/game_setup.h"
#include "app/product.h"
#include "engine/core/safe_text.h"
#include "platform/headless/script_runner.h"
#include "platform/sdl/screenshot.h"

namespace {

// Runs the scene and the script; returns what went wrong, empty when nothing did.
std::string Prepare(platform::HeadlessDriver& driver, const CommandLine& line) {
  const std::string scene = FirstScene(line);
  if (!driver.engine().HasScene(scene)) return "no scene named \"" + scene + "\"";
  driver.LoadScene(scene);
  if (line.script.empty()) return {};
  std::ifstream script(line.script);
  if (!script) return "cannot read script " + line.script;
  std::ostringstream states;  // the picture is the output; state lines are dropped
  std::ostringstream errors;
  if (platform::RunScript(driver, script, states, errors, GameScriptHooks()) == 0) return {};
  std::string why = errors.str();
  while (!why.empty() && why.back() == '\n') why.pop_back();
  std::replace(why.begin(), why.end(), '\n', ' ');
  return "script " + line.script + ": " + why;
}

}  // namespace

int RunScreenshotMode(const CommandLine& line) {
  platform::HeadlessOptions options = HeadlessOptionsFor(line);
  options.echoLog = true;
  platform::HeadlessDriver driver(std::move(options));

  std::string error = Prepare(driver, line);
  if (error.empty()) {
    // The frame shot is the one at which the clock reaches the requested time.
    const double at = line.seconds.value_or(CommandLine::SCREENSHOT_SECONDS);
    const double step = engine::FixedStepClock::DEFAULT_STEP;
    const double firstShotAt = driver.engine().clock().exactTime + step;
    if (line.seconds && !line.script.empty() && firstShotAt > at + step / 2) {
      // The clock never runs backwards: whoever asked for an earlier moment is told what they got.
      std::cerr << Product::IDENTITY.command << ": --seconds " << at
                << " lies before the script's end (the game clock counts script time too): the shot is of the frame at "
                << firstShotAt << " s\n";
    }
    driver.Until(at - step);
    platform::Screenshot shot = platform::CaptureFrame(driver.engine());
    error = shot.error;
    if (shot.status == platform::Screenshot::Status::Ok) platform::WritePng(line.screenshotFile, shot, error);
  }
  if (!error.empty()) {
    // It may hold the names given on the command line and every refused script line.
    static constexpr std::size_t MAX_ERROR_BYTES = 2000;
    std::cerr << Product::IDENTITY.command << ": screenshot failed: " << engine::SafeText(error, MAX_ERROR_BYTES) << '\n';
    return 1;
  }
  return 0;
}
