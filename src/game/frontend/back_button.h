// Gives a scene's own way back to the system's back (Escape on a desktop, a phone's back
// button): when it comes, the named button is clicked as if pressed, so the back does exactly
// what that control does and only while it can be pressed (active and interactable).
//
//   s.CreateObject("Back").AddComponent<BackButton>().buttonName = "ButtonPause";
#pragma once
#include <string>

#include "engine/scene/component.h"

class BackButton : public engine::Component {
 public:
  std::string_view TypeName() const override { return "BackButton"; }

  std::string buttonName;

  void Update() override;
};
