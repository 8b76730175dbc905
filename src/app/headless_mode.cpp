/*
 * Builds a driver from the command line, runs a scene on it and turns the outcome into an exit
 * code. RunHeadlessMode only sets up. The run itself is in RunHeadlessOn, which loads the scene
 * before it opens the script, so an unreadable script is reported with the scene already loaded.
 */
#include "app/headless_mode.h"

#include <fstream>
#include <ostream>

#include "app/game_setup.h"
#include "app/product.h"
#include "engine/core/safe_text.h"
#include "platform/headless/script_runner.h"

namespace {

// What a line on stderr shows of a name the command line gave.
constexpr std::size_t NAME_BYTES = 200;

}  // namespace

int RunHeadlessMode(const CommandLine& line, std::ostream& out, std::ostream& errors) {
  platform::HeadlessOptions options = HeadlessOptionsFor(line);
  options.echoLog = true;
  platform::HeadlessDriver driver(std::move(options));
  driver.engine().log().SetEcho(false);  // the log goes into the JSON state
  return RunHeadlessOn(driver, line, out, errors);
}

int RunHeadlessOn(platform::HeadlessDriver& driver, const CommandLine& line, std::ostream& out, std::ostream& errors) {
  const std::string scene = FirstScene(line);
  if (!driver.engine().HasScene(scene)) {
    errors << Product::IDENTITY.command << ": no scene named \"" << engine::SafeText(scene, NAME_BYTES) << "\"\n";
    return 1;
  }
  driver.LoadScene(scene);

  if (line.script.empty()) {
    driver.Seconds(line.seconds.value_or(CommandLine::HEADLESS_SECONDS));
    out << platform::StateJson(driver.engine(), GameScriptHooks()) << '\n';
    return 0;
  }
  std::ifstream script(line.script);
  if (!script) {
    errors << Product::IDENTITY.command << ": cannot read script " << engine::SafeText(line.script, NAME_BYTES) << '\n';
    return 1;
  }
  const int failures = platform::RunScript(driver, script, out, errors, GameScriptHooks());
  // An exit status keeps only its low 8 bits on POSIX, so a raw count of 256 failures would read
  // as success.
  return failures == 0 ? 0 : 1;
}
