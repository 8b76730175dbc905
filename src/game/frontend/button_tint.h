// Greys a button out while it cannot be pressed, so that a page button at the end of the
// pages reads as spent: the face and its glyph fade to DISABLED_ALPHA and come back when the
// button is interactable again.
//
//   buttonObject.AddComponent<ButtonTint>();   // on the object with the Button and its Image
#pragma once
#include "engine/scene/component.h"

class ButtonTint : public engine::Component {
 public:
  static constexpr float DISABLED_ALPHA = 0.35f;

  std::string_view TypeName() const override { return "ButtonTint"; }

  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();
};
