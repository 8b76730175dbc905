/*
 * Plants the forest on a grid, drifts the fog bands and runs the celebration after a win.
 * GenerateTheme reads the bases' pads to fit the decorations round them, so the bases must be
 * placed first. Start and Update handle the fog and hide the symbols. PlayWinningAnimation sends
 * the character along the route, and its arrival starts ExplosionSequence, which launches the
 * other routines and calls back. Those routines work on what the earlier steps left: the planted
 * trees, the fog bands and the hidden symbols.
 */
#include "game/theme/theme_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/colour.h"
#include "engine/core/orientation.h"
#include "engine/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_components.h"
#include "engine/view/camera.h"
#include "game/effects/reduce_motion.h"
#include "game/audio/sound_manager.h"
#include "game/board/base_path.h"
#include "game/board/route_search.h"
#include "game/theme/forest_layout.h"
#include "game/theme/tree.h"

namespace {

// Null when the band is gone or carries no Image, so callers test the result.
engine::Image* ImageOf(const engine::Ref<engine::RectTransform>& band) {
  engine::RectTransform* rect = band.Get();
  return rect ? rect->GetComponent<engine::Image>() : nullptr;
}

// Side grasses may be flat sprites or low meshes: either way only their alpha changes.
void SetAlpha(engine::GameObject& o, float alpha) {
  if (auto* sprite = o.GetComponent<engine::SpriteRenderer>()) sprite->color = sprite->color.WithAlpha(alpha);
  if (auto* mesh = o.GetComponent<engine::MeshRenderer>()) mesh->color = mesh->color.WithAlpha(alpha);
}

// Cell distances from the origin come in rings; quarter turns of the world leave rounding
// noise in them, which must not break the ties that keep hierarchy order.
long DistanceKey(glm::vec3 position) { return std::lround(glm::length(position) * 1000.0f); }

}  // namespace

// --- Forest ---

void ThemeManager::GenerateTheme(glm::vec3 start) {
  // Must be set before planting: PlaceDecoration measures each dead tree's distance from it.
  startPosition = start;
  GenerateThemeForest();
}

void ThemeManager::GenerateThemeForest() {
  if (cameraBackgroundColor.empty()) cameraBackgroundColor = DEFAULT_BACKGROUND;
  std::optional<engine::Color> background = engine::ParseHtmlColor(cameraBackgroundColor);
  if (!background) {
    engine().log().Warning("ThemeManager: camera background \"" + cameraBackgroundColor + "\" is not #rrggbb; using " +
                           DEFAULT_BACKGROUND);
    background = engine::ParseHtmlColor(DEFAULT_BACKGROUND);
  }
  if (engine::Camera* camera = engine::Camera::Main(gameObject().scene())) camera->backgroundColor = *background;
  const ForestLayout layout = ForestLayout::ForScene(gameObject().scene());
  // Every cell's decoration is made, with its draws, as in a level without rocks; one that may
  // not stay goes at once. So a rock changes no other cell's decoration.
  for (float x = -GRID_EDGE; x <= GRID_EDGE; x += CELL) {
    // The order of x outside and z inside decides which cell gets which random draws and which
    // template shape; swapping the loops changes the whole forest.
    for (float z = -GRID_EDGE; z <= GRID_EDGE; z += CELL) {
      const glm::vec3 cell{x, 0, z};
      const Decoration decoration = PlaceDecoration(x, z);
      if (Keeps(decoration, cell)) {
        // Fit comes after the root has its turn and height, because it reads both to place and
        // scale the model.
        layout.Fit(decoration.object, cell);
      } else {
        gameObject().scene().Destroy(decoration.object);
      }
    }
  }
}

// Without board rocks everything stays. With them, a cell they cover is left empty, and a plain
// stone also goes from any of the board's cells, while stones on the ring outside remain.
bool ThemeManager::Keeps(const Decoration& decoration, glm::vec3 cell) const {
  const BoardRocks* r = rocks.Get();
  if (!r || r->Cells().empty()) return true;
  return !r->Covers(cell) && !(decoration.stone && ForestLayout::OnBoard(cell));
}

// The draws come in this order for every cell: r, the quarter turns, h, the second h.
ThemeManager::Decoration ThemeManager::PlaceDecoration(float x, float z) {
  engine::Random& random = engine().random();
  engine::Scene& scene = gameObject().scene();
  const glm::vec3 position{x, 0, z};
  const int r = random.Range(0, 100);
  if (r < LIVING_TREE_FROM) {
    // A stone ends the draws after r. A tree makes three, or four when it is dead and near the
    // start.
    return {scene.Instantiate(templateRock, nodeEnvironment.Get(), position, glm::quat(1, 0, 0, 0)), true};
  }

  const glm::quat rotation = engine::Yaw(90.0f * static_cast<float>(random.Range(0, 4)));
  float h = random.Range(HEIGHT_MIN, HEIGHT_MAX);
  const bool dead = r >= DEAD_TREE_FROM;
  if (dead && glm::length(position - startPosition) < NEAR_START) {
    // Replaces the h drawn above, which still counts as a draw. Skipping that first one here would
    // shift the random sequence for the cells that follow.
    h = random.Range(NEAR_START_HEIGHT_MIN, NEAR_START_HEIGHT_MAX);
  }
  engine::GameObject& copy =
      scene.Instantiate(dead ? templateDeadTree1 : templateTree2, nodeEnvironment.Get(), position, rotation);
  // Only the height varies. ForestLayout::Fit multiplies this y scale into the mesh height, and
  // GroundRise divides it out of its lift.
  copy.transform().localScale = {1, h, 1};
  if (dead) {
    if (Tree* tree = copy.GetComponent<Tree>()) tree->Growing();
  }
  return {copy, false};
}

// --- Fog and symbols ---

void ThemeManager::Start() {
  InitFog();
  InitSymbols();
}

void ThemeManager::Update() { FogFlow(); }

// InitFog and FogFlow use the four bands without further tests, so one missing band stops the
// drift of both pairs.
bool ThemeManager::HasFog() const { return fogTop1 && fogTop2 && fogBottom1 && fogBottom2; }

void ThemeManager::InitFog() {
  if (!HasFog()) return;
  const engine::Screen& screen = engine().screen();
  // A tenth of the screen's width per second: a width of 1080 gives a speed of 108.
  fogSpeed = static_cast<float>(screen.width / 10);
  // The second band of each pair is taken as the trailing one, so the scene must lay fogTop2 left
  // of fogTop1 and fogBottom2 right of fogBottom1.
  fogTopToJump = fogTop2;
  fogBottomToJump = fogBottom2;
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  // Stays 0 up to an aspect of FOG_ASPECT_FROM, reaches 1 one FOG_ASPECT_SPAN later and keeps
  // growing on wider screens, as nothing caps it.
  const float t = (std::max(aspect, FOG_ASPECT_FROM) - FOG_ASPECT_FROM) / FOG_ASPECT_SPAN;
  for (const engine::Ref<engine::RectTransform>* band : {&fogTop1, &fogTop2}) {
    (*band)->anchoredPosition.y = FOG_TOP_Y + FOG_TOP_RISE * t;
  }
  for (const engine::Ref<engine::RectTransform>* band : {&fogBottom1, &fogBottom2}) {
    (*band)->anchoredPosition.y = -FOG_BOTTOM_DROP * t;
  }
}

void ThemeManager::InitSymbols() { SetSymbolsAlpha(0); }

void ThemeManager::SetSymbolsAlpha(float alpha) {
  for (const engine::Ref<engine::SpriteRenderer>& symbol : symbols) {
    if (engine::SpriteRenderer* sprite = symbol.Get()) sprite->color = sprite->color.WithAlpha(alpha);
  }
}

// Each pair leapfrogs: once the trailing band passes x = 0, the leading one leaps behind it.
void ThemeManager::FogFlow() {
  if (!HasFog()) return;
  const float d = fogSpeed * engine().clock().deltaTime;
  fogTop1->anchoredPosition.x += d;
  fogTop2->anchoredPosition.x += d;
  // Tested after both bands have moved, so the leap is measured from the trailing band's new
  // place. If that band stands at x = 3, the other goes to 3 - FOG_TOP_LEAP; the overshoot is
  // carried along and the spacing does not drift. The leaping band then becomes the trailing one.
  if (fogTopToJump->anchoredPosition.x > 0) {
    engine::Ref<engine::RectTransform> other = fogTopToJump == fogTop1 ? fogTop2 : fogTop1;
    other->anchoredPosition = fogTopToJump->anchoredPosition - glm::vec2(FOG_TOP_LEAP, 0);
    fogTopToJump = other;
  }
  fogBottom1->anchoredPosition.x -= d;
  fogBottom2->anchoredPosition.x -= d;
  // The mirror image of the top pair: these bands run left, so the leap goes to the right.
  if (fogBottomToJump->anchoredPosition.x < 0) {
    engine::Ref<engine::RectTransform> other = fogBottomToJump == fogBottom1 ? fogBottom2 : fogBottom1;
    other->anchoredPosition = fogBottomToJump->anchoredPosition + glm::vec2(FOG_BOTTOM_LEAP, 0);
    fogBottomToJump = other;
  }
}

// --- Celebration ---

void ThemeManager::PlayWinningAnimation(engine::GameObject& startPoint, engine::GameObject& endPoint,
                                        Callback callback) {
  winningCallback = std::move(callback);
  const std::vector<Waypoint*> route = Waypoints(startPoint, endPoint);
  // The walk takes time, so the callback holds a Ref and checks it rather than keeping a bare
  // this.
  const engine::Ref<ThemeManager> self = this;
  character->StartMoving(route, [self] {
    if (ThemeManager* theme = self.Get()) theme->CharacterFinishMoving();
  });
}

std::vector<Waypoint*> ThemeManager::Waypoints(engine::GameObject& startPoint, engine::GameObject& endPoint) {
  return RouteSearch::Between(startPoint, endPoint);
}

void ThemeManager::CharacterFinishMoving() { StartRoutine(ExplosionSequence()); }

engine::Routine ThemeManager::ExplosionSequence() {
  if (SoundManager* sound = SoundManager::Instance.Get()) {
    sound->PlaySoundSpell1();
    sound->PlaySoundSwoosh();
  }
  float explosionScale = 1;
  grassExplosion->transform().localScale = glm::vec3(1);
  // Grows by whole units from 1, with a wait after each: a target of 5 takes four steps.
  while (explosionScale < EXPLOSION_SCALE) {
    explosionScale += 1;
    grassExplosion->transform().localScale = glm::vec3(explosionScale);
    co_await engine::WaitForSeconds{STEP_DELAY};
  }
  // Reduced motion leaves the flash out and keeps its time, so the forest wakes on cue.
  const bool flash = !ReduceMotion::On(engine());
  // The setting is read once, so the fade out below matches the fade in even if the player changes
  // it in between.
  if (flash) {
    co_await engine::WaitFor{faderWhite->StartFadeIn(WHITE_IN_SPEED)};
  } else {
    co_await engine::WaitForSeconds{Fader::Seconds(WHITE_IN_SPEED)};
  }
  co_await engine::WaitForSeconds{WHITE_HOLD};
  largeTree->SetActive(true);
  // Not awaited: BEFORE_LIFE counts from the start of the fade out, so life may return while the
  // white is still clearing.
  if (flash) faderWhite->StartFadeOut(WHITE_OUT_SPEED);
  co_await engine::WaitForSeconds{BEFORE_LIFE};

  // These three run beside the grass fade below, and nothing here waits for them to end.
  StartRoutine(SpawnFlockSequence());
  StartRoutine(ObjectsBecomeAliveSequence());
  StartRoutine(FogFadeOutSequence());

  // Takes at most SIDE_GRASS_COUNT grasses, or the whole list when it is shorter. The Refs are
  // copied because the fade spans many frames, and each one is checked again at every step.
  std::vector<engine::Ref<engine::GameObject>> grasses(sideGrasses.begin(),
                                                       sideGrasses.begin() + std::min<std::size_t>(SIDE_GRASS_COUNT, sideGrasses.size()));
  float opacity = 0;
  do {
    opacity += SIDE_GRASS_STEP;
    for (const engine::Ref<engine::GameObject>& grass : grasses) {
      if (engine::GameObject* g = grass.Get()) SetAlpha(*g, opacity);
    }
    co_await engine::WaitForSeconds{STEP_DELAY};
  } while (opacity < 1);

  StartRoutine(FadeInSymbols());
  // Called once the grasses are opaque; the symbols have only begun to fade in, and birds, trees
  // or fog may still be busy.
  if (winningCallback) winningCallback();
}

engine::Routine ThemeManager::SpawnFlockSequence() {
  for (int count = 1; count <= BIRD_COUNT; ++count) {
    flock->SetBirdCount(count);
    co_await engine::WaitForSeconds{BIRD_DELAY};
  }
}

engine::Routine ThemeManager::ObjectsBecomeAliveSequence() {
  // Refs rather than pointers, since a tree may be destroyed during the waits between wakings.
  std::vector<std::pair<long, engine::Ref<Tree>>> trees;
  for (Tree* tree : nodeEnvironment->GetComponentsInChildren<Tree>()) {
    trees.emplace_back(DistanceKey(tree->transform().Position()), tree);
  }
  // Trees wake from the origin outwards. Roots at (4.5, 0, 1.5) and (-1.5, 0, 4.5) both get key
  // 4743, and the stable sort then keeps their hierarchy order, which a plain sort could change.
  std::stable_sort(trees.begin(), trees.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [key, tree] : trees) {
    if (Tree* t = tree.Get()) t->Alive(1);
    co_await engine::WaitForSeconds{TREE_DELAY};
  }
}

engine::Routine ThemeManager::FogFadeOutSequence() {
  co_await engine::WaitForSeconds{FOG_FADE_WAIT};
  float a = 1;
  const engine::Image* first = ImageOf(fogTop1);
  // The first top band's colour is applied to all four bands, so only alpha differs from step to
  // step.
  const engine::Color color = first ? first->color : engine::Color{};
  while (a > 0) {
    a -= FOG_FADE_STEP;
    for (const engine::Ref<engine::RectTransform>* band : {&fogTop1, &fogTop2, &fogBottom1, &fogBottom2}) {
      if (engine::Image* image = ImageOf(*band)) image->color = color.WithAlpha(a);
    }
    co_await engine::WaitForSeconds{FOG_FADE_DELAY};
  }
}

engine::Routine ThemeManager::FadeInSymbols() {
  const float startTime = engine().clock().time;
  const float duration = SYMBOL_FADE_TIME;
  float a = 0;
  do {
    // Follows the clock rather than counting steps, so slow frames do not stretch the fade. The
    // value is on a 0 to 255 scale, hence the division below: 51 becomes an alpha of 0.2. The min
    // makes the last value exactly SYMBOL_ALPHA, which ends the loop.
    a = std::min((engine().clock().time - startTime) / duration * SYMBOL_ALPHA, SYMBOL_ALPHA);
    SetSymbolsAlpha(a / 255);
    co_await engine::WaitForSeconds{STEP_DELAY};
  } while (a < SYMBOL_ALPHA);
}
