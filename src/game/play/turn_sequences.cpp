#include "game/play/turn_sequences.h"

#include "engine/engine.h"
#include "engine/view/render_components.h"
#include "game/audio/sound_manager.h"
#include "game/board/path.h"
#include "game/play/game_manager.h"
#include "game/play/tutorial_flow.h"

namespace {

SoundManager* Sound() { return SoundManager::Instance.Get(); }

void SetSymbolsAlpha(GameManager& m, float alpha) {
  for (const engine::Ref<engine::SpriteRenderer>& symbol : m.symbols) {
    if (engine::SpriteRenderer* sprite = symbol.Get()) sprite->color = sprite->color.WithAlpha(alpha);
  }
}

}  // namespace

// Linear in time: the board takes WORLD_ROT_TIME whatever the frame rate, and ends exactly a
// quarter turn on.
engine::Routine TurnSequences::World(GameManager& m, float direction) {
  if (!m.interactable) co_return;
  m.interactable = false;
  if (SoundManager* sound = Sound()) sound->PlaySoundRotateWorld();
  m.rotateWorldCount += 1;
  engine::Transform& board = m.world->transform();
  const glm::vec3 start = board.EulerAngles();
  const glm::vec3 end(start.x, start.y + direction * QUARTER_TURN, start.z);
  float currentTime = m.engine().clock().time;
  const float endTime = currentTime + GameManager::WORLD_ROT_TIME;
  while (currentTime < endTime) {
    currentTime = m.engine().clock().time;
    const float angle = (1 - (endTime - currentTime) / GameManager::WORLD_ROT_TIME) * QUARTER_TURN;
    // Rounding can bring the angle to the full turn a hair before the end time.
    if (angle >= QUARTER_TURN) break;
    board.SetEulerAngles({start.x, start.y + direction * angle, start.z});
    co_await engine::WaitForSeconds{GameManager::ANIM_DELAY};
  }
  board.SetEulerAngles(end);
  m.interactable = true;
  if (m.onTutorialSwipe) TutorialFlow::SwipeToDrag(m);
}

// Each loop tests the time stored by its previous pass and reads the clock afresh, so the rise
// may end a little above SYMBOL_BLINK_ALPHA and the fall keeps its last small positive value.
engine::Routine TurnSequences::Blink(GameManager& m) {
  const float duration = GameManager::WORLD_ROT_TIME;
  float currentTime = m.engine().clock().time;
  float endTime = currentTime + duration;
  while (currentTime < endTime) {
    currentTime = m.engine().clock().time;
    const float alpha = (1 - (endTime - currentTime) / duration) * SYMBOL_BLINK_ALPHA;
    if (alpha < SYMBOL_ALPHA_LIMIT) SetSymbolsAlpha(m, alpha);
    co_await engine::WaitForSeconds{GameManager::ANIM_DELAY};
  }
  currentTime = m.engine().clock().time;
  endTime = currentTime + duration;
  while (currentTime < endTime) {
    currentTime = m.engine().clock().time;
    const float alpha = (endTime - currentTime) / duration * SYMBOL_BLINK_ALPHA;
    if (alpha > 0) SetSymbolsAlpha(m, alpha);
    co_await engine::WaitForSeconds{GameManager::ANIM_DELAY};
  }
}

// Nine steps of ten degrees; the selected piece is read afresh at every step.
engine::Routine TurnSequences::Piece(GameManager& m, float stepDegrees) {
  if (!m.interactable) co_return;
  m.interactable = false;
  if (SoundManager* sound = Sound()) sound->PlaySoundRotatePath();
  m.rotatePathCount += 1;
  if (Path* selected = m.selectedPath.Get()) selected->PlayRectEffectFloatUp();
  float turned = 0;
  do {
    if (Path* selected = m.selectedPath.Get()) selected->Rotate(stepDegrees);
    turned += PATH_STEP_ANGLE;
    co_await engine::WaitForSeconds{PATH_STEP_DELAY};
  } while (turned < QUARTER_TURN);
  m.interactable = true;
  m.CheckIfWin();
}
