/*
 * Checks each frame for the Animator's trigger, then runs a routine that eases the panel left
 * until it is out of view.
 */
#include "game/scenes/slide_out_panel.h"

#include <algorithm>

#include "engine/scene/animator.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"

void SlideOutPanel::Update() {
  auto* animator = GetComponent<engine::Animator>();
  if (animator && animator->ConsumeTrigger(TRIGGER)) StartRoutine(SlideSequence());
}

engine::Routine SlideOutPanel::SlideSequence() {
  const engine::Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>();
  if (!rect) co_return;
  const glm::vec2 from = rect->anchoredPosition;
  // The canvas rect's left edge is x = 0, so the right edge has to travel past it.
  const glm::vec2 to = from - glm::vec2(rect->CanvasRect().max.x + MARGIN, 0);
  const float startTime = engine().clock().time;
  // The Ref is tested again after each wait, since the rect can be destroyed between frames.
  while (rect) {
    const float t = std::min(1.0f, (engine().clock().time - startTime) / SLIDE_TIME);
    // Smoothstep, slow at both ends: t = 0.25 gives about 0.156, t = 0.5 gives 0.5.
    const float eased = t * t * (3 - 2 * t);
    rect->anchoredPosition = from + (to - from) * eased;
    if (t >= 1) co_return;
    co_await engine::WaitForFrame{};
  }
}
