// Makes the tutorial's highlight pulse: the alpha of its mesh renderer's colour runs
// 0.02, 0.04, ... 0.5 and back to 0, one step every 0.02 s, for as long as the object lives.
// The pulse starts before the object's first frame, the first time it is active.
//
//   highlight.AddComponent<engine::MeshRenderer>().mesh = cellMesh;
//   highlight.AddComponent<TutorialPath>();
#pragma once
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/view/render_components.h"

class TutorialPath : public engine::Component {
 public:
  std::string_view TypeName() const override { return "TutorialPath"; }

  void Start() override;

 private:
  static constexpr float ALPHA_STEP = 0.02f;
  static constexpr float ALPHA_MAX = 0.5f;
  static constexpr float STEP_DELAY = 0.02f;

  engine::Routine Blink();

  // The renderer's colour is this object's own: changing it touches no other highlight.
  engine::Ref<engine::MeshRenderer> material;
};
