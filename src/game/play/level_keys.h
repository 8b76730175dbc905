// The keyboard in a level scene: the same operations a touch reaches, on the desktop and in
// the browser alike. In world mode ← and A, → and D turn the board as its on-screen turn
// buttons do; Tab and Shift+Tab select the next or previous piece as a press on it does;
// with a piece selected the arrows move it a cell along the board as it stands on screen,
// Q and E turn it as the piece-turn buttons do, Enter or Space sets it down (the drop, so
// the win check runs) and Delete or Backspace sends it home. R restarts, H asks for a hint.
// Escape is the system's back (LevelBack). After the win Enter and Space press the win
// panel's button.
//
//   auto& keys = controller.AddComponent<LevelKeys>();
//   keys.gameManager = &manager;                  // set in the scene, with every control's name
//   keys.controls.turnWorldLeft = "ButtonRotateWorldLeft"; ...
//
// A control is clicked only while a finger could press it (shown and interactable); the
// other keys are ignored whenever a press on a piece would be.
#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/key.h"

class GameManager;

class LevelKeys : public engine::Component {
 public:
  std::string_view TypeName() const override { return "LevelKeys"; }

  // The object names of the on-screen controls the keys press.
  struct Controls {
    std::string turnWorldLeft;
    std::string turnWorldRight;
    std::string turnPieceLeft;
    std::string turnPieceRight;
    std::string sendHome;
    std::string restart;
    std::string hint;
    std::string nextLevel;
  };

  // Set in the scene.
  engine::Ref<GameManager> gameManager;
  Controls controls;

  void Update() override;

 private:
  void Press(GameManager& manager, engine::KeyPress press);
};
