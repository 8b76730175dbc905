/*
 * Runs the game without a window from parsed AppOptions, printing JSON state after a script or a
 * stretch of game time. The raw argc and argv come along because SetUpGame takes them itself.
 */
#include "app/headless_run.h"

#include <fstream>
#include <iostream>

#include "app/app_options.h"
#include "app/game_setup.h"
#include "platform/headless/headless_driver.h"
#include "platform/headless/script_runner.h"
#include "platform/native/file_preference_storage.h"

int RunHeadless(const AppOptions& options, int argc, char** argv) {
  platform::HeadlessOptions headless;
  headless.echoLog = true;
  if (!options.preferencesFolder.empty()) {
    headless.preferences = std::make_unique<engine::FilePreferenceStorage>(options.preferencesFolder);
  }
  platform::HeadlessDriver driver(std::move(headless));
  driver.engine().log().SetEcho(false);  // the log goes into the JSON state
  // Has to come before LoadScene, which needs the scenes registered.
  SetUpGame(driver.engine(), argc, argv);
  driver.LoadScene(options.scene.empty() ? FirstSceneName(options) : options.scene);

  if (options.script.empty()) {
    // Zero stands for "not given", so "--seconds 0" also runs one second.
    driver.Seconds(options.seconds > 0 ? options.seconds : 1.0);
    std::cout << platform::StateJson(driver.engine()) << '\n';
    return 0;
  }
  std::ifstream script(options.script);
  if (!script) {
    std::cerr << "mossgate: cannot read script " << options.script << '\n';
    // Status 2 marks an unreadable script, 1 a script with failed lines.
    return 2;
  }
  int failures = platform::RunScript(driver, script, std::cout, std::cerr);
  return failures == 0 ? 0 : 1;
}
