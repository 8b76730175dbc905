// A short-lived sprite flash that animates itself and then destroys its own object: float-up
// (rises while it fades) or shrink-in (shrinks while it fades).
//
//   auto& fx = scene.Instantiate(templateRectEffect, &piece);
//   fx.GetComponent<RectEffect>()->ShrinkIn();          // gone after 0.3 s
//   fx.GetComponent<RectEffect>()->SetColor(grey);       // optional, before starting
#pragma once
#include "engine/core/colour.h"
#include "engine/scene/component.h"
#include "engine/core/ref.h"
#include "engine/view/render_components.h"

class RectEffect : public engine::Component {
 public:
  static constexpr int MODE_FLOAT_UP = 1;
  static constexpr int MODE_SHRINK_IN = 2;
  static constexpr float FLOAT_UP_TIME = 0.5f;
  static constexpr float FLOAT_UP_SPEED = 10;
  static constexpr float SHRINK_IN_TIME = 0.3f;
  static constexpr float SHRINK_IN_MAX_SCALE = 2;
  static constexpr float SHRINK_IN_MIN_SCALE = 1.4f;

  std::string_view TypeName() const override { return "RectEffect"; }

  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void FloatUp();
  void FloatUp(float floatUpTime, float floatUpSpeed);
  void ShrinkIn();
  void ShrinkIn(float shrinkInTime, float shrinkInMaxScale, float shrinkInMinScale);
  void SetColor(engine::Color color);
  void SetOrderInLayer(int order);

  void Start() override;
  void Update() override;

 private:
  void SetAlpha(float alpha);

  float startTime = 0;
  int mode = 0;
  float shrinkInTime = 0;
  float shrinkInMaxScale = 0;
  float shrinkInMinScale = 0;
  float floatUpTime = 0;
  float floatUpSpeed = 0;
};
