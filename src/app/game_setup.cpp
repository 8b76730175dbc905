/*
 * Carries the parsed command line over to an engine, and supplies the options and script hooks for
 * runs without a window. SetUpGame does the work on the engine; HeadlessOptionsFor wraps it in a
 * callback, so the headless modes get the same setup. The level to play travels through the static
 * GameManager::levelNum, which both --level and a script's load command write.
 */
#include "app/game_setup.h"

#include <cstdint>
#include <random>

#include <nlohmann/json.hpp>

#include "app/game_composition.h"
#include "app/product.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "game/activity/service_settings.h"
#include "game/diagnostics/gui_debugger.h"
#include "game/play/game_manager.h"
#include "game/scenes/level_scene.h"
#include "platform/headless/sandbox_scene.h"
#include "platform/native/file_preference_storage.h"

void SetUpGame(engine::Engine& engine, const CommandLine& line) {
  // Comes first so that the settings are in place when the game is composed.
  engine::LoadSettings(engine.settings(), line.settings, Product::IDENTITY, ServiceSettings::KEYS, engine.log());
  RegisterSandboxScene(engine);
  ComposeGame(engine, LastingObjects::Sounds::BeforeFirstFrame, {.playCode = line.playCode});
  if (line.level > 0) GameManager::levelNum = line.level;
}

platform::ScriptHooks GameScriptHooks() {
  platform::ScriptHooks hooks;
  hooks.load = [](const nlohmann::json& command) -> std::string {
    if (!command.contains("level")) return {};
    const nlohmann::json& level = command["level"];
    // Compared as a 64-bit number: an int conversion first would wrap 4294967297 round to 1.
    const auto number = level.is_number_integer() ? level.get<std::int64_t>() : 0;
    if (number < 1 || number > CommandLine::LAST_LEVEL) {
      return "load's \"level\" must be a level number from 1 to " + std::to_string(CommandLine::LAST_LEVEL);
    }
    GameManager::levelNum = level.get<int>();
    return {};
  };
  hooks.state = [](engine::Engine& engine, nlohmann::ordered_json& state) {
    // What a replay or a bug report needs to see of a level: its debug lines and whether it is won.
    const GuiDebugger* overlay = GuiDebugger::Instance.Get();
    // Both keys are written even with no overlay or manager in the scene, so the state keeps the
    // same shape everywhere.
    state["debug"] = overlay && overlay->text ? overlay->text->text : "";
    const GameManager* manager = engine.scene().FindFirst<GameManager>();
    state["solved"] = manager != nullptr && manager->IsWinning();
  };
  return hooks;
}

std::string FirstScene(const CommandLine& line) {
  // A named scene wins over --level: with --scene Lobby --level 7 the run starts in the lobby, and
  // SetUpGame has still set level 7.
  if (!line.scene.empty()) return line.scene;
  // --level N starts that level directly; otherwise the game opens on its first scene.
  return line.level > 0 ? LevelScene::NAME : GameFirstScene();
}

platform::HeadlessOptions HeadlessOptionsFor(const CommandLine& line) {
  platform::HeadlessOptions options;
  options.setup = [&line](engine::Engine& engine) { SetUpGame(engine, line); };
  // Without --size the options keep their own default screen.
  if (line.size) {
    options.screen.width = line.size->width;
    options.screen.height = line.size->height;
  }
  if (!line.preferencesFolder.empty()) {
    options.preferences = std::make_unique<engine::FilePreferenceStorage>(line.preferencesFolder);
    options.idSeed = FreshSeed();
  }
  return options;
}

std::uint64_t FreshSeed() {
  std::random_device entropy;
  // Joins two 32-bit draws into one 64-bit seed. The cast must come before the shift, since
  // shifting a 32-bit value by 32 is undefined.
  return (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
}
