// A full-screen UI image whose alpha is stepped to cover ("fade in", towards opaque) or
// uncover ("fade out", towards transparent) the scene. Only alpha changes; the panel's colour
// is its Image's.
//   auto& panel = scene.CreateObject("Fader", &canvas);
//   panel.AddComponent<engine::Image>().color = {0, 0, 0, 1};
//   auto& fader = panel.AddComponent<Fader>();       // after the Image: it takes it on Awake
//   fader.SetOpaque(); fader.StartFadeOut(0.2f);      // scene start
//   co_await engine::WaitFor(fader.StartFadeIn(0.5f)); // before leaving
// Each step moves alpha by speed * 0.05 and waits 0.02 s, so a whole fade takes about
// 0.4 s / speed. The end is noticed one step after the limit: the pending action runs, and a
// waiting caller resumes, 0.02 s after the panel reached it. Speeds must be positive.
#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_components.h"

class Fader : public engine::Component {
 public:
  // Called when the current fade ends; empty calls nothing.
  using Action = std::function<void()>;

  std::string_view TypeName() const override { return "Fader"; }
  void Awake() override;

  // Each start clears or sets the pending action, sets the direction and runs the first step
  // at once. A running fade of the other direction stops at its next step.
  engine::RoutineHandle StartFadeIn(float speed);
  engine::RoutineHandle StartFadeIn(Action action, float speed);
  engine::RoutineHandle StartFadeOut(float speed);
  engine::RoutineHandle StartFadeOut(Action action, float speed);

  void SetOpaque();
  void SetTransparent();

  // How long a whole fade at `speed` takes, the step that notices its end included.
  static float Seconds(float speed);

  // The routines behind the start calls; they share this fader's fields.
  engine::Routine FadeIn();
  engine::Routine FadeOut();

 private:
  static constexpr float STEP_FACTOR = 0.05f;
  static constexpr float STEP_SECONDS = 0.02f;

  engine::RoutineHandle StartFade(Action action, float newSpeed, bool towardsOpaque);
  // Steps alpha towards `limit` (1 or 0) while `running`, this direction's flag, stays set.
  engine::Routine Fade(bool& running, float limit);
  void SetAlpha(float alpha);
  void CallPendingAction();

  engine::Ref<engine::Image> image;
  bool fadeIn = false;
  bool fadeOut = false;
  Action pendingAction;
  float speed = 0;
};
