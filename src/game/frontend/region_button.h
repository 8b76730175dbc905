// A named region of the world that opens the level selector when pressed. A locked region shows
// its lock instead of its name and dims its block; a press on it opens nothing, it only rattles
// its lock with the button's click (with reduced motion the lock blinks dim instead), and the
// lobby does not take it as its tap to start (PressIsOnLockedRegion).
//
//   auto& region = block.AddComponent<RegionButton>();
//   region.name = "Mossy Vale"; region.textName = &caption; region.imageLock = &lock;
//   region.firstLevel = 10;      // opens with level 10; 0 keeps `locked` as set
//   region.topGrass = &top; region.lockedTop = sand; ...   // with a collider on the same object
//
// The press test is the level button's: a ray from the main camera through the primary
// pointer on the frame it goes down, unless the user interface takes the press. The selector
// loads at once, with no fade and no sound.
#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/colour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "engine/view/render_components.h"

class RegionButton : public engine::Component {
 public:
  static constexpr const char* TARGET_SCENE = "LevelSelector";
  static constexpr float LOCKED_GRASS_ALPHA = 0.35f;
  static constexpr float LOCKED_SYMBOL_ALPHA = 0.45f;
  // The lock's rattle: swings from side to side over the stone, each smaller, in the stone's units.
  static constexpr int RATTLE_SWINGS = 6;
  static constexpr float RATTLE_WIDTH = 0.5f;
  static constexpr float RATTLE_STEP = 0.04f;
  // With reduced motion: the lock's alpha falls to this share of its own for a moment.
  static constexpr float BLINK_SHARE = 0.35f;
  static constexpr float BLINK_TIME = 0.3f;

  // True when this frame's press lands on a locked region's stone.
  static bool PressIsOnLockedRegion(engine::Scene& scene);

  std::string_view TypeName() const override { return "RegionButton"; }

  // Set in the scene.
  std::string name;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Image> imageLock;
  bool locked = false;
  // Above 0: Start sets `locked` from the stored progress, so the region is open once this
  // level is (level 1 always is, whatever the store holds).
  int firstLevel = 0;
  // The block's look, each optional and coloured open in the scene. While locked the side
  // grasses and the symbol fade and the top takes `lockedTop`.
  std::vector<engine::Ref<engine::MeshRenderer>> sideGrasses;
  engine::Ref<engine::MeshRenderer> topGrass;
  engine::Ref<engine::SpriteRenderer> symbol;
  engine::Color lockedTop;
  // May be empty: shown while the keyboard's focus is on this region.
  engine::Ref<engine::GameObject> focusMark;

  void Start() override;
  void Update() override;
  // What a press on the stone does: an open region opens the selector, a locked one answers.
  void Press();
  void SetFocused(bool focused);

 private:
  void ShowLockedLook();
  void AnswerLockedPress();
  void SettleLock();
  engine::Routine Rattle();
  engine::Routine Blink();

  glm::vec3 lockRest{0};
  float lockAlpha = 1;
  engine::RoutineHandle answer;
};
