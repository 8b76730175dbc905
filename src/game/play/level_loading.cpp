/*
 * Turns the parsed level file into scene objects, or leaves the scene when the file has a problem.
 * Build makes the bases through CreateBase, which picks the template with TemplateByName, and
 * stores the start and end in PlayState for other units. A false result means another scene has
 * been requested, so the caller must not go on setting up.
 */
#include "game/play/level_loading.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/orientation.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "game/board/board_rocks.h"
#include "game/board/character.h"
#include "game/play/play_state.h"
#include "game/theme/theme_manager.h"

bool LevelLoading::Build(PlayState& m) {
  const LevelFile& file = m.levelFile;
  if (!file.problem.empty()) {
    m.engine().log().Error("Cannot play level file " + file.path + ": " + file.problem);
    m.engine().LoadScene(m.madeLevel ? m.madeLevel->returnScene : SCENE_ON_BAD_LEVEL);
    // Forgets the made level, so the next level scene reads a numbered file instead of trying this
    // one again.
    MadeLevel::current.reset();
    return false;
  }
  const Data::Level& level = file.level;
  m.startPoint = CreateBase(m, level.startPoint);
  m.character->transform().SetPosition(m.startPoint->transform().Position());
  m.endPoint = CreateBase(m, level.endPoint);
  m.textLevel->text = m.madeLevel ? m.madeLevel->code : "LV. " + std::to_string(level.lv);
  if (level.middlePoint.enabled) CreateBase(m, level.middlePoint);
  // Set after the bases are made, so they turn together with the board that holds them.
  m.world->transform().SetEulerAngles({0, static_cast<float>(level.rot), 0});
  if (!level.blackList.empty()) {
    for (engine::GameObject* child : m.nodeFloatingPaths->Children()) {
      // Hidden pieces stay children of the node but inactive, so code that walks the node must
      // check for that, as KeyboardPieces does.
      if (level.Hides(child->name)) child->SetActive(false);
    }
  }
  if (BoardRocks* rocks = m.boardRocks.Get()) rocks->Place(LevelSolver::CellsOf(level.blocked));
  m.themeManager->GenerateTheme(m.startPoint->transform().Position());
  return true;
}

engine::GameObject* LevelLoading::CreateBase(PlayState& m, const Data::Base& baseData) {
  const engine::Template* base = TemplateByName(m, baseData.name);
  if (!base) return nullptr;
  // The file's y becomes the world's z: x 1 and y 2 give (3, 0, 6).
  const glm::vec3 position(static_cast<float>(BASE_SPACING * baseData.x), 0,
                           static_cast<float>(BASE_SPACING * baseData.y));
  return &m.gameObject().scene().Instantiate(*base, m.nodeWorldBases.Get(), position,
                                             engine::Yaw(static_cast<float>(baseData.rot)));
}

// The pointer leads into the PlayState itself, so it is not the caller's to delete.
const engine::Template* LevelLoading::TemplateByName(const PlayState& m, const std::string& name) {
  switch (Data::Base::TemplateNumber(name)) {
    case 1:
      return &m.templateBase1;
    case 2:
      return &m.templateBase2;
    case 3:
      return &m.templateBase3;
    default:
      return nullptr;
  }
}
