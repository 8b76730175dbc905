// The system's back (Escape on a desktop, a phone's back button) in a level scene. With a
// piece selected it sets the piece down as a lift does and deselects it; else, while the
// level is played, it clicks the pause control; once the level is won it brings the win panel
// up at once instead of waiting for the celebration's end; with the panel up it clicks the
// panel's control. A control is clicked only while a finger could press it (shown and
// interactable), and the panel's control keeps its own guard, so progress is still written
// once and the level selector loaded once.
//
//   auto& back = controller.AddComponent<LevelBack>();
//   back.gameManager = &manager;                  // set in the scene
//   back.pauseButton = "ButtonPause";
//   back.nextLevelButton = "ButtonNextLevel";
#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class GameManager;

class LevelBack : public engine::Component {
 public:
  std::string_view TypeName() const override { return "LevelBack"; }

  // Set in the scene.
  engine::Ref<GameManager> gameManager;
  std::string pauseButton;
  std::string nextLevelButton;

  void Update() override;
};
