// The slide-out animation of a hint panel: when its object's Animator gets the trigger
// "SlideOut", the panel glides off the left side of the screen and stays there. The panel is
// never deactivated, only moved out of view.
//
//   panel.AddComponent<engine::Animator>();
//   panel.AddComponent<SlideOutPanel>();
//   panel.GetComponent<engine::Animator>()->SetTrigger("SlideOut");   // off screen SLIDE_TIME later
#pragma once
#include "engine/scene/component.h"
#include "engine/core/routine.h"

class SlideOutPanel : public engine::Component {
 public:
  static constexpr const char* TRIGGER = "SlideOut";
  static constexpr float SLIDE_TIME = 0.4f;
  // Canvas units the panel's right edge ends beyond the screen's left edge.
  static constexpr float MARGIN = 60;

  std::string_view TypeName() const override { return "SlideOutPanel"; }

  void Update() override;

 private:
  engine::Routine SlideSequence();
};
