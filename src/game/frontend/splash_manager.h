// The controller of the "Splash" scene, the game's first: it uncovers the splash, starts the
// music, reports the application open and, five seconds later, fades over to the lobby (or
// to the made level a launch asked for: MadeLevel::current).
//
//   splash.AddComponent<SplashManager>().fader = &fader;
//
// The sound manager and the activity reporter exist before this scene starts (they are made
// at start-up and survive every load), so the start can use both.
#pragma once
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/effects/fader.h"

class SplashManager : public engine::Component {
 public:
  static constexpr const char* LOBBY_SCENE = "Lobby";
  // Where the splash leads when the run was asked to open a level code.
  static constexpr const char* LEVEL_SCENE = "Level";
  static constexpr float FADE_OUT_SPEED = 0.2f;
  static constexpr float FADE_IN_SPEED = 0.5f;
  static constexpr float SHOW_SECONDS = 5;

  std::string_view TypeName() const override { return "SplashManager"; }

  // Set in the scene.
  engine::Ref<Fader> fader;

  void Start() override;

 private:
  friend struct SplashManagerTestAccess;

  engine::Routine StartLobbySequence();
  // Progress back to a fresh install, keeping the sound switch and the client id. No scene
  // flow calls it.
  void ResetState();
};
