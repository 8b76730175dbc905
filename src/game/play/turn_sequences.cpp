#include "game/play/turn_sequences.h"

#include "engine/engine.h"
#include "engine/view/render_components.h"
#include "game/audio/sound_manager.h"
#include "game/board/path.h"
#include "game/play/play_state.h"
#include "game/play/tutorial_flow.h"

namespace {

SoundManager* Sound() { return SoundManager::Instance.Get(); }

void SetSymbolsAlpha(PlayState& m, float alpha) {
  for (const engine::Ref<engine::SpriteRenderer>& symbol : m.symbols) {
    if (engine::SpriteRenderer* sprite = symbol.Get()) sprite->color = sprite->color.WithAlpha(alpha);
  }
}

}  // namespace

// Linear in time: the board takes WORLD_ROT_TIME whatever the frame rate, and ends exactly a
// quarter turn on.
engine::Routine TurnSequences::World(PlayState& m, float direction) {
  if (!m.interactable) co_return;
  m.interactable = false;
  if (SoundManager* sound = Sound()) sound->PlaySoundRotateWorld();
  m.rotateWorldCount += 1;
  engine::Transform& board = m.world->transform();
  const glm::vec3 start = board.EulerAngles();
  const glm::vec3 end(start.x, start.y + direction * QUARTER_TURN, start.z);
  float currentTime = m.engine().clock().time;
  const float endTime = currentTime + PlayState::WORLD_ROT_TIME;
  while (currentTime < endTime) {
    currentTime = m.engine().clock().time;
    const float angle = (1 - (endTime - currentTime) / PlayState::WORLD_ROT_TIME) * QUARTER_TURN;
    // Rounding can bring the angle to the full turn a hair before the end time.
    if (angle >= QUARTER_TURN) break;
    board.SetEulerAngles({start.x, start.y + direction * angle, start.z});
    co_await engine::WaitForSeconds{PlayState::ANIM_DELAY};
  }
  board.SetEulerAngles(end);
  m.interactable = true;
  if (m.onTutorialSwipe) TutorialFlow::SwipeToDrag(m);
}

// Each loop tests the time stored by its previous pass and reads the clock afresh, so the rise
// may end a little above SYMBOL_BLINK_ALPHA and the fall keeps its last small positive value.
engine::Routine TurnSequences::Blink(PlayState& m) {
  const float duration = PlayState::WORLD_ROT_TIME;
  float currentTime = m.engine().clock().time;
  float endTime = currentTime + duration;
  while (currentTime < endTime) {
    currentTime = m.engine().clock().time;
    const float alpha = (1 - (endTime - currentTime) / duration) * SYMBOL_BLINK_ALPHA;
    if (alpha < SYMBOL_ALPHA_LIMIT) SetSymbolsAlpha(m, alpha);
    co_await engine::WaitForSeconds{PlayState::ANIM_DELAY};
  }
  currentTime = m.engine().clock().time;
  endTime = currentTime + duration;
  while (currentTime < endTime) {
    currentTime = m.engine().clock().time;
    const float alpha = (endTime - currentTime) / duration * SYMBOL_BLINK_ALPHA;
    if (alpha > 0) SetSymbolsAlpha(m, alpha);
    co_await engine::WaitForSeconds{PlayState::ANIM_DELAY};
  }
}

// Nine steps of ten degrees; the selected piece is read afresh at every step.
engine::Routine TurnSequences::Piece(PlayState& m, float stepDegrees, std::function<void()> whenTurned) {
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
  whenTurned();
}
