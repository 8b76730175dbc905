// A UI bar along the bottom of the screen, 200 pixels high: touches below y = 200 are over
// the UI, touches above it are not.
//
//   test_support::BottomBar::Add(e.scene());
#pragma once
#include "engine/ui/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"

namespace test_support {

struct BottomBar {
  static constexpr float HEIGHT = 200;

  static void Add(engine::Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& bar = scene.CreateObject("Bar", &canvas);
    auto& rt = bar.AddComponent<engine::RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 0};
    rt.pivot = {0.5f, 0};
    rt.sizeDelta = {0, HEIGHT};
    bar.AddComponent<engine::Image>();
  }
};

}  // namespace test_support
