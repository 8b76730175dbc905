// A named region of the world that opens the level selector when pressed. A locked region shows
// its lock instead of its name and ignores presses.
//
//   auto& region = block.AddComponent<RegionButton>();
//   region.name = "Mossy Vale"; region.textName = &caption; region.imageLock = &lock;
//   region.locked = false;       // with a collider on the same object
//
// The press test is the level button's: a ray from the main camera through the primary
// pointer on the frame it goes down, unless the user interface takes the press. The selector
// loads at once, with no fade and no sound.
#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_components.h"

class RegionButton : public engine::Component {
 public:
  static constexpr const char* TARGET_SCENE = "LevelSelector";

  std::string_view TypeName() const override { return "RegionButton"; }

  // Set in the scene.
  std::string name;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Image> imageLock;
  bool locked = false;

  void Start() override;
  void Update() override;
};
