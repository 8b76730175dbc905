// The objects that live for the whole run, made once at start-up before the first scene loads:
// the sound manager (with the synthesized music and effects) and the activity reporter. Both
// register as their class's Instance and survive every scene load, so whichever scene comes
// first (the splash, or a scene named on the command line) finds them ready.
//
//   engine::LoadSettings(...);            // first: the reporter reads its address on creation
//   LastingObjects::Create(engine);
//   engine.LoadScene("Splash");
//
// Creating them again while they live changes nothing (the newcomers remove themselves).
#pragma once
#include "engine/engine.h"

struct LastingObjects {
  static constexpr const char* SOUND_MANAGER = "SoundManager";
  static constexpr const char* SDK_MANAGER = "SdkManager";

  // When the sounds are made: all of them before the first scene, or while it runs (a few
  // milliseconds a frame, SoundSynthesizer) so that its first frame need not wait.
  enum class Sounds { BeforeFirstFrame, WhileRunning };

  static void Create(engine::Engine& engine, Sounds sounds = Sounds::BeforeFirstFrame);
};
