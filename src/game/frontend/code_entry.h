// The "Enter code" panel: the player types or pastes a level code, and "Play" opens its level
// (after a fade), or one line on the panel says why the code opens none and nothing changes.
// While the panel shows, the engine's text line is open over its field, so the platform's
// own typing reaches it (a phone's keyboard opens when the field is tapped; Enter plays).
//
//   entry.panel = &panel; entry.field = &fieldRect; entry.textTyped = &typed;
//   entry.textMessage = &line; entry.fader = &fader; entry.returnScene = "Lobby";
//   entry.Show();   // a menu's "Enter code"
//   entry.PlayButtonClicked();
#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "game/effects/fader.h"

class CodeEntry : public engine::Component {
 public:
  static constexpr const char* LEVEL_SCENE = "Level";
  static constexpr const char* PROMPT = "Type or paste a level code";
  static constexpr float FADE_IN_SPEED = 0.5f;
  // A message longer than this breaks into two lines at a space near its middle.
  static constexpr std::size_t LINE_CHARACTERS = 34;
  // Object names.
  static constexpr const char* PANEL = "CodePanel";
  static constexpr const char* TEXT_CODE = "TextCode";
  static constexpr const char* TEXT_MESSAGE = "TextCodeMessage";
  static constexpr const char* BUTTON_PLAY = "ButtonPlayCode";
  static constexpr const char* BUTTON_CLOSE = "ButtonCloseCode";

  std::string_view TypeName() const override { return "CodeEntry"; }

  // Set in the scene.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::RectTransform> field;  // where the typed code shows
  engine::Ref<engine::Text> textTyped;
  engine::Ref<engine::Text> textMessage;     // the prompt, or why a code opens nothing
  engine::Ref<Fader> fader;
  std::string returnScene;  // where the opened level leads back to

  void Show();
  void Hide();
  bool IsShown() const;
  void PlayButtonClicked();
  void Update() override;
  // The line's field follows the panel's field when a screen change has moved it.
  void LateUpdate() override;
  void OnDisable() override;

 private:
  engine::Routine OpenSequence();

  bool opening = false;
};
