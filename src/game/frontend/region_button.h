// A named region of the world that opens the level selector when pressed. A locked region shows
// its lock instead of its name, dims its block and ignores presses.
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

#include "engine/core/colour.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_components.h"
#include "engine/view/render_components.h"

class RegionButton : public engine::Component {
 public:
  static constexpr const char* TARGET_SCENE = "LevelSelector";
  static constexpr float LOCKED_GRASS_ALPHA = 0.35f;
  static constexpr float LOCKED_SYMBOL_ALPHA = 0.45f;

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

  void Start() override;
  void Update() override;

 private:
  void ShowLockedLook();
};
