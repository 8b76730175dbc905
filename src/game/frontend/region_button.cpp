/*
 * Drives a region stone: Start settles whether it is locked, and a press then either loads the
 * target scene or makes the lock answer. Pointer presses come through Update and keyboard ones by
 * a direct call to Press, so both have the same effect. The lock's alpha and offset read in Start
 * are the rest state that every answer begins from and returns to.
 */
#include "game/frontend/region_button.h"

#include "engine/scene/set_active.h"


#include "engine/engine.h"
#include "engine/services/preferences.h"
#include "game/effects/reduce_motion.h"
#include "game/frontend/front_sound.h"
#include "game/frontend/pointer_press.h"
#include "game/frontend/progress_reader.h"
#include "game/frontend/world_anchor.h"

bool RegionButton::PressIsOnLockedRegion(engine::Scene& scene) {
  const engine::GameObject* pressed = PointerPress::ObjectHitThisFrame(scene);
  const RegionButton* region = pressed ? pressed->GetComponent<RegionButton>() : nullptr;
  return region && region->locked;
}

void RegionButton::Start() {
  // A firstLevel of 0 or less leaves locked as it was set. With firstLevel 11, a highest unlocked
  // level of 10 locks the region and 11 opens it.
  if (firstLevel > 0) {
    locked = ProgressReader::MaxUnlockedLevel(engine()) < firstLevel;
  }
  if (engine::Text* caption = textName.Get()) {
    caption->text = name;
    caption->gameObject().SetActive(!locked);
  }
  if (engine::Image* lock = imageLock.Get()) {
    lock->gameObject().SetActive(locked);
    // Taken before any answer can change them; SettleLock restores these values.
    lockAlpha = lock->color.a;
    if (const WorldAnchor* anchor = lock->GetComponent<WorldAnchor>()) lockRest = anchor->offset;
  }
  if (locked) ShowLockedLook();
}

void RegionButton::ShowLockedLook() {
  for (const engine::Ref<engine::MeshRenderer>& grass : sideGrasses) {
    if (engine::MeshRenderer* g = grass.Get()) g->color = g->color.WithAlpha(LOCKED_GRASS_ALPHA);
  }
  if (engine::MeshRenderer* top = topGrass.Get()) top->color = lockedTop;
  if (engine::SpriteRenderer* s = symbol.Get()) s->color = s->color.WithAlpha(LOCKED_SYMBOL_ALPHA);
}

void RegionButton::Update() {
  if (PointerPress::HitsThisFrame(gameObject())) Press();
}

void RegionButton::SetFocused(bool focused) { engine::SetActive(focusMark, focused); }

void RegionButton::Press() {
  if (locked) {
    AnswerLockedPress();
    return;
  }
  engine().LoadScene(TARGET_SCENE);
}

// A press during the answer starts it over from rest, so quick taps never leave the lock askew.
void RegionButton::AnswerLockedPress() {
  StopRoutine(answer);
  SettleLock();
  FrontSound::Play(&SoundManager::PlaySoundButton);
  answer = StartRoutine(ReduceMotion::On(engine()) ? Blink() : Rattle());
}

void RegionButton::SettleLock() {
  engine::Image* lock = imageLock.Get();
  if (!lock) return;
  lock->color = lock->color.WithAlpha(lockAlpha);
  if (WorldAnchor* anchor = lock->GetComponent<WorldAnchor>()) anchor->offset = lockRest;
}

engine::Routine RegionButton::Rattle() {
  for (int swing = 0; swing < RATTLE_SWINGS; ++swing) {
    // Looked up again on each swing, because the lock may have gone during the wait.
    engine::Image* lock = imageLock.Get();
    WorldAnchor* anchor = lock ? lock->GetComponent<WorldAnchor>() : nullptr;
    if (!anchor) co_return;
    const float side = swing % 2 == 0 ? 1.0f : -1.0f;
    // Swings alternate sides and shrink evenly: the first moves the full half width towards
    // positive x, the last only 1 / RATTLE_SWINGS of it, and SettleLock removes that remainder.
    const float fade = 1 - static_cast<float>(swing) / RATTLE_SWINGS;
    anchor->offset = lockRest + glm::vec3(side * fade * RATTLE_WIDTH / 2, 0, 0);
    co_await engine::WaitForSeconds(RATTLE_STEP);
  }
  SettleLock();
}

engine::Routine RegionButton::Blink() {
  if (engine::Image* lock = imageLock.Get()) lock->color = lock->color.WithAlpha(lockAlpha * BLINK_SHARE);
  co_await engine::WaitForSeconds(BLINK_TIME);
  SettleLock();
}
