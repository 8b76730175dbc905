// A one-shot scale pop: the target grows from scaleStart past its size to scaleOver, then
// settles on scaleFinish. Values are set per popper where it is built.
//
//   auto& popper = piece.AddComponent<Popper>();
//   popper.target = model;  popper.scaleStart = 0;  popper.scaleOver = 1.2f;  ...
//   popper.Pop();
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class Popper : public engine::Component {
 public:
  static constexpr float ANIM_DELAY = 0.02f;

  std::string_view TypeName() const override { return "Popper"; }

  engine::Ref<engine::GameObject> target;
  float scaleStart = 0;
  float scaleOver = 1.2f;
  float scaleFinish = 1;
  float timeFromStartToOver = 0.2f;
  float timeFromOverToFinish = 0.1f;

  void Pop();
  // Each step lands exactly on the peak or finish once its phase time has passed, so a long
  // frame never overshoots.
  engine::Routine PopSequence();

 private:
  void SetTargetScale(float scale);
};
