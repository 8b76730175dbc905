/*
 * Decodes the text first and returns on a problem, before the player's levels or
 * MadeLevel::current are touched; a good level is recorded under its cleaned code, then handed on.
 */
#include "game/workshop/level_opener.h"

#include <utility>

#include "engine/engine.h"
#include "game/level/level_code.h"
#include "game/play/made_level.h"
#include "game/workshop/player_levels.h"

std::string LevelOpener::Open(engine::Engine& engine, std::string_view text, std::string returnScene) {
  LevelCode::Decoded decoded = LevelCode::Decode(text);
  if (!decoded.problem.empty()) return decoded.problem;
  const std::string code = *LevelCode::Clean(text);
  PlayerLevels(engine.preferences()).Use(code);
  MadeLevel::current = MadeLevel{std::move(decoded.level), code, std::move(returnScene)};
  return {};
}
