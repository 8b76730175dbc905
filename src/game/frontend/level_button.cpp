/*
 * Draws a level block's state and turns presses on it into a callback. The owner sets the state
 * through Unlocked, Locked, SetCompleted and DisplayEffect; the pointer check in Update and
 * outside callers both go through Press, which reads locked and callback. Style colours come from
 * a table, while the side grasses' alpha carries the state, so recolouring has to leave that alpha
 * alone. The two effect routines loop with no end of their own.
 */
#include "game/frontend/level_button.h"

#include <iterator>
#include <string>
#include <utility>

#include "engine/core/orientation.h"
#include "engine/engine.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/set_active.h"
#include "engine/scene/transform.h"
#include "game/effects/popper.h"
#include "game/effects/rect_effect.h"
#include "game/frontend/front_sound.h"
#include "game/frontend/pointer_press.h"

namespace {

engine::Color Hex(const char* text) { return engine::ParseHtmlColor(text).value_or(engine::Color{}); }

void SetColour(const engine::Ref<engine::MeshRenderer>& renderer, engine::Color colour) {
  if (engine::MeshRenderer* r = renderer.Get()) r->color = colour;
}

void SetAlpha(const engine::Ref<engine::MeshRenderer>& renderer, float alpha) {
  if (engine::MeshRenderer* r = renderer.Get()) r->color = r->color.WithAlpha(alpha);
}

}  // namespace

// Rows are found by id, not by position, so their order is free; an id without a row means the
// block keeps its colours.
const LevelButton::Style LevelButton::STYLES[] = {
    {2, &LevelButton::symbolIce, "#86A8A7", "#B3D1D1", "#A1D1D0", "#BBE2E2", "#98C2C3"},
    {3, &LevelButton::symbolEarth, "#D1AAA1", "#D7C5B1", "#ECC5BC", "#E7D9C8", "#E3AD9F"},
    {4, &LevelButton::symbolTree, "#8CA886", "#ADBEA6", "#A8D29F", "#CFE7CA", "#87B383"},
    {5, &LevelButton::symbolMind, "#A886A8", "#CDB7CA", "#C1A7C3", "#E7D5E7", "#B38FC6"},
};

const LevelButton::Style* LevelButton::FindStyle(int id) {
  for (const Style& style : STYLES) {
    if (style.id == id) return &style;
  }
  return nullptr;
}

void LevelButton::Start() {
  SetLevelNum(levelNum);
  CheckStyleOverride();
}

void LevelButton::SetLevelNum(int level) {
  levelNum = level;
  if (engine::Text* caption = textLevel.Get()) caption->text = std::to_string(levelNum);
}

void LevelButton::RegisterCallback(Callback newCallback) { callback = std::move(newCallback); }

void LevelButton::CheckStyleOverride() {
  const engine::MeshRenderer* firstGrass = sideGrasses.empty() ? nullptr : sideGrasses[0].Get();
  // The grass keeps the alpha it has now, read from the first one for all of them. If SetCompleted
  // has run before Start, its full alpha survives the recolouring.
  const float alpha = firstGrass ? firstGrass->color.a : 1;
  const Style* style = FindStyle(styleOverride);
  if (!style) return;
  const engine::Color outer = Hex(style->sideOuter);
  const engine::Color inner = Hex(style->sideInner);
  const engine::Color grassOuter = Hex(style->grassOuter).WithAlpha(alpha);
  const engine::Color grassInner = Hex(style->grassInner).WithAlpha(alpha);
  for (std::size_t i = 0; i < sides.size(); ++i) SetColour(sides[i], i == 0 || i == 3 ? outer : inner);
  for (std::size_t i = 0; i < sideGrasses.size(); ++i) {
    SetColour(sideGrasses[i], i == 0 || i == 3 ? grassOuter : grassInner);
  }
  for (const engine::Ref<engine::GameObject>& symbol : symbols) {
    engine::GameObject* o = symbol.Get();
    // The row holds a pointer to member, so the sprite comes from this block's own symbol fields,
    // not from the shared table.
    if (auto* sprite = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->sprite = this->*style->symbol;
  }
}

void LevelButton::SetCompleted() {
  for (const auto& grass : sideGrasses) SetAlpha(grass, 1);
  for (const engine::Ref<engine::GameObject>& symbol : symbols) engine::SetActive(symbol, true);
  if (engine::GameObject* tree = largeTree.Get()) {
    tree->SetActive(true);
    // The upper bound is excluded: six headings give picks 0 to 5, and pick 2 turns the tree to 46
    // degrees.
    const int pick = engine().random().Range(0, static_cast<int>(std::size(LARGE_TREE_HEADINGS)));
    tree->transform().SetRotation(engine::FromEuler({0, LARGE_TREE_HEADINGS[pick], 0}));
  }
  const Style* style = FindStyle(styleOverride);
  SetColour(topGrass, Hex(style ? style->clearedTop : CLEARED_TOP_DEFAULT));
}

void LevelButton::Unlocked() {
  locked = false;
  if (engine::Image* lock = imageLock.Get()) lock->gameObject().SetActive(false);
}

void LevelButton::Locked() {
  locked = true;
  if (engine::Image* lock = imageLock.Get()) lock->gameObject().SetActive(true);
}

void LevelButton::DisplayEffect() {
  // The block must already be active in the hierarchy, so a caller shows the page first and starts
  // the effect afterwards.
  if (!gameObject().ActiveInHierarchy()) return;
  StartRoutine(RippleEffectSequence());
  StartRoutine(BlinkingSequence());
}

void LevelButton::ResetFlock() {
  if (!gameObject().ActiveInHierarchy()) return;
  flocking::FlockController* birds = flock.Get();
  if (!birds) return;
  birds->RemoveAllBirds();
  // The bound is excluded here too, so + 1 lets MAX_BIRDS come up: 1, 2 or 3 birds.
  birds->SetBirdCount(engine().random().Range(MIN_BIRDS, MAX_BIRDS + 1));
}

engine::Routine LevelButton::RippleEffectSequence() {
  while (true) {
    co_await engine::WaitForSeconds(RIPPLE_DELAY);
    // The wait stands before this test, so an empty template still yields on each round instead of
    // spinning.
    if (!rectEffectTemplate) continue;
    engine::GameObject& ripple = gameObject().scene().Instantiate(rectEffectTemplate, &gameObject());
    ripple.transform().localScale = glm::vec3(RIPPLE_SCALE);
    ripple.transform().localPosition = {0, RIPPLE_HEIGHT, 0};
    if (auto* effect = ripple.GetComponent<RectEffect>()) {
      effect->SetColor(RIPPLE_COLOUR);
      // The colour goes in before the fade starts. A ripple lasts 1 s and a new one comes every
      // 0.4 s, so two or three overlap.
      effect->FloatUp(RIPPLE_TIME, RIPPLE_SPEED);
    }
  }
}

engine::Routine LevelButton::BlinkingSequence() {
  float a = 0;
  float d = 1;
  while (true) {
    for (const auto& grass : sideGrasses) {
      // The alpha moves on per grass, not per round, so neighbours differ by 0.01: the first round
      // gives 0.01, 0.02, 0.03, 0.04. With four grasses a round adds 0.04, and the way from 0 to 1
      // takes about 25 rounds, or 0.5 s.
      a += BLINK_STEP * d;
      SetAlpha(grass, a);
      if (a <= 0 || a >= 1) d = -d;
    }
    co_await engine::WaitForSeconds(ANIM_DELAY);
  }
}

void LevelButton::Pop() {
  if (auto* popper = GetComponent<Popper>()) popper->Pop();
}

void LevelButton::Update() {
  if (PointerPress::HitsThisFrame(gameObject())) Press();
}

void LevelButton::SetFocused(bool focused) { engine::SetActive(focusMark, focused); }

void LevelButton::Press() {
  Pop();
  // An unlocked block without a callback answers like a locked one, with the plain button sound.
  if (!locked && callback) {
    FrontSound::Play(&SoundManager::PlaySoundMagic2);
    callback(*this);
  } else {
    FrontSound::Play(&SoundManager::PlaySoundButton);
  }
}
