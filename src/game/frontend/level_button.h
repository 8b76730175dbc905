// One level of the level selector: a grass-topped stone block with its number, a lock, symbols,
// a large tree and a few birds. It shows whether its level is cleared, open or locked, pops when
// pressed and calls the selector back with itself.
//
//   LevelButton& b = *block.GetComponent<LevelButton>();
//   b.RegisterCallback([this](LevelButton& pressed) { CallbackHandler(pressed); });
//   b.Unlocked(); b.SetCompleted();            // cleared
//   b.Unlocked(); b.DisplayEffect();           // open: ripples and blinking side grass
//   b.Locked();                                // locked: still pops, calls nobody
//
// The press test (PointerPress) needs a collider on the button's own object; a press the user
// interface takes (a panel or its button over the block) never reaches the block.
// The block's parts are meshes tinted by their material colour: sides, side grasses and top
// grass take the style colours, the side grasses' alpha shows the state.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_template.h"
#include "engine/ui/ui_components.h"
#include "engine/view/mesh.h"
#include "engine/view/render_components.h"
#include "flocking/flock_controller.h"

class LevelButton : public engine::Component {
 public:
  // Called with the pressed button; an empty one calls nothing.
  using Callback = std::function<void(LevelButton&)>;

  static constexpr int SIDE_COUNT = 4;
  static constexpr const char* CLEARED_TOP_DEFAULT = "#A4C163";
  // Headings of the large tree about the vertical axis, picked with equal chance.
  static constexpr float LARGE_TREE_HEADINGS[] = {0, 22, 46, 70, 82, 224};
  static constexpr float ANIM_DELAY = 0.02f;
  static constexpr float BLINK_STEP = 0.01f;
  static constexpr float RIPPLE_DELAY = 0.4f;
  static constexpr float RIPPLE_SCALE = 0.6f;
  static constexpr float RIPPLE_HEIGHT = 1.5f;
  static constexpr float RIPPLE_TIME = 1;
  static constexpr float RIPPLE_SPEED = 3;
  static constexpr engine::Color RIPPLE_COLOUR{0.5f, 0.5f, 0.5f, 1};
  static constexpr int MIN_BIRDS = 1;
  static constexpr int MAX_BIRDS = 3;

  std::string_view TypeName() const override { return "LevelButton"; }

  // Set in the scene.
  int levelNum = 1;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Image> imageLock;
  std::vector<engine::Ref<engine::GameObject>> symbols;  // each with a SpriteRenderer
  engine::Ref<engine::MeshRenderer> topGrass;
  std::vector<engine::Ref<engine::MeshRenderer>> sides;        // SIDE_COUNT of them
  std::vector<engine::Ref<engine::MeshRenderer>> sideGrasses;  // SIDE_COUNT of them
  engine::Ref<engine::GameObject> largeTree;
  engine::Template rectEffectTemplate;
  std::string targetSceneName;
  int styleOverride = 0;  // 2..5 recolour the block; anything else keeps the scene's colours
  engine::SpritePtr symbolIce;
  engine::SpritePtr symbolEarth;
  engine::SpritePtr symbolTree;
  engine::SpritePtr symbolMind;
  engine::Ref<flocking::FlockController> flock;
  // May be empty: shown while the keyboard's focus is on this level.
  engine::Ref<engine::GameObject> focusMark;

  void Start() override;
  void Update() override;

  void SetLevelNum(int level);
  void RegisterCallback(Callback newCallback);
  void CheckStyleOverride();
  void SetCompleted();
  void Unlocked();
  void Locked();
  // Both act only while the button's page is shown.
  void DisplayEffect();
  void ResetFlock();
  // What a press on the block does: it pops, and an unlocked one calls the selector back.
  void Press();
  void SetFocused(bool focused);

  bool IsLocked() const { return locked; }

 private:
  struct Style {
    int id;
    engine::SpritePtr LevelButton::*symbol;
    const char* sideOuter;   // sides 0 and 3
    const char* sideInner;   // sides 1 and 2
    const char* grassOuter;  // side grasses 0 and 3
    const char* grassInner;  // side grasses 1 and 2
    const char* clearedTop;
  };
  static const Style STYLES[];
  static const Style* FindStyle(int id);

  engine::Routine RippleEffectSequence();
  engine::Routine BlinkingSequence();
  void Pop();

  Callback callback;
  bool locked = false;
};
