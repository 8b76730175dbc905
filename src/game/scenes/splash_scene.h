// The "Splash" scene, built in code: the game's name over a calm meadow with its old tree. Its
// controller (SplashManager) starts the music, reports the application open and moves on to
// the lobby after five seconds.
//
//   engine.LoadScene(SplashScene::NAME);
#pragma once
#include "engine/engine.h"
#include "engine/scene/scene.h"

struct SplashScene {
  static constexpr const char* NAME = "Splash";
  static constexpr const char* SPLASH_MANAGER = "SplashManager";
  static constexpr const char* TEXT_TITLE = "TextTitle";

  static void Register(engine::Engine& engine);
  static void Build(engine::Scene& scene);
};
