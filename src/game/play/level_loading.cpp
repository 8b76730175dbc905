#include "game/play/level_loading.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/orientation.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "game/board/character.h"
#include "game/play/play_state.h"
#include "game/theme/theme_manager.h"

namespace {

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

bool LevelLoading::Build(PlayState& m) {
  const LevelFile& file = m.levelFile;
  std::string problem = file.problem;
  const Data::Level& level = file.level;
  // Every base that will be built must name a template, or the level cannot be played.
  const std::pair<const char*, const Data::Base*> built[] = {
      {"startPoint", &level.startPoint},
      {"endPoint", &level.endPoint},
      {"middlePoint", level.middlePoint.enabled ? &level.middlePoint : nullptr}};
  for (const auto& [key, base] : built) {
    if (problem.empty() && base && !TemplateByName(m, base->name)) {
      problem = "unknown base template name \"" + base->name + "\" for " + key;
    }
    if (problem.empty() && base && (std::abs(static_cast<std::int64_t>(base->x)) > MAX_BASE_CELL ||
                                    std::abs(static_cast<std::int64_t>(base->y)) > MAX_BASE_CELL)) {
      problem = std::string(key) + " at (" + std::to_string(base->x) + ", " + std::to_string(base->y) +
                ") lies beyond " + std::to_string(MAX_BASE_CELL) + " cells of the board's centre";
    }
  }
  if (!problem.empty()) {
    m.engine().log().Error("Cannot play level file " + file.path + ": " + problem);
    m.engine().LoadScene(m.madeLevel ? m.madeLevel->returnScene : SCENE_ON_BAD_LEVEL);
    MadeLevel::current.reset();
    return false;
  }

  m.startPoint = CreateBase(m, level.startPoint);
  m.character->transform().SetPosition(m.startPoint->transform().Position());
  m.endPoint = CreateBase(m, level.endPoint);
  m.textLevel->text = m.madeLevel ? m.madeLevel->code : "LV. " + std::to_string(level.lv);
  if (level.middlePoint.enabled) CreateBase(m, level.middlePoint);
  m.world->transform().SetEulerAngles({0, static_cast<float>(level.rot), 0});
  if (!level.blackList.empty()) {
    for (engine::GameObject* child : m.nodeFloatingPaths->Children()) {
      if (level.Hides(child->name)) child->SetActive(false);
    }
  }
  m.themeManager->GenerateTheme(m.startPoint->transform().Position());
  return true;
}

engine::GameObject* LevelLoading::CreateBase(PlayState& m, const Data::Base& baseData) {
  const engine::Template* base = TemplateByName(m, baseData.name);
  if (!base) return nullptr;
  const glm::vec3 position(static_cast<float>(BASE_SPACING * baseData.x), 0,
                           static_cast<float>(BASE_SPACING * baseData.y));
  return &m.gameObject().scene().Instantiate(*base, m.nodeWorldBases.Get(), position,
                                             engine::Yaw(static_cast<float>(baseData.rot)));
}

const engine::Template* LevelLoading::TemplateByName(const PlayState& m, const std::string& name) {
  const std::string key = LowerCase(name);
  if (key == "base-1") return &m.templateBase1;
  if (key == "base-2") return &m.templateBase2;
  if (key == "base-3") return &m.templateBase3;
  return nullptr;
}
