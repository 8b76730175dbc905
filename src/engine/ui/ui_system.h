// Hit tests and clicks for the screen-space UI. Owned by the Engine; it runs at the end of
// the input step, after every other input stage, so that touch handlers see a finger over a
// button before the button's click changes the UI.
//
//   if (engine.ui().IsOverUI(point)) return;        // a press meant for the UI
//   engine::GameObject* top = engine.ui().HitTest(point);
//   engine.ui().Click("ButtonPlay");                // tests and the headless harness
//
// Draw and hit order: canvases by sortingOrder (equal orders: hierarchy order), and within a
// canvas an element draws after (over) the elements before it in hierarchy order, children
// over their parent. The hit test walks the same order from the top.
#pragma once
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/frame_key.h"
#include "engine/core/ref.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class PointerInput;
class RectTransform;
class Scene;

class UiSystem {
 public:
  explicit UiSystem(const Scene& scene) : scene_(scene) {}

  // True when a pointer-blocking element (see ui_components.h) of an active canvas contains
  // the screen point (pixels, origin bottom-left).
  bool IsOverUI(glm::vec2 screenPoint) const { return HitTest(screenPoint) != nullptr; }
  // The topmost pointer-blocking element at the point, or nothing.
  GameObject* HitTest(glm::vec2 screenPoint) const;
  // Fires the first active button with this object name when it is enabled and interactable.
  bool Click(const std::string& objectName);

  // Enabled canvases of active objects, bottom first.
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  // Every active element of those canvases, bottom first: what the renderer draws.
  std::vector<RectTransform*> ElementsInDrawOrder() const;

  // Frame driver: presses and releases of this frame's touches (see Engine::input()).
  void ProcessInput(FrameKey, const PointerInput& input);

 private:
  static bool BlocksPointer(const GameObject& object);
  // The button that a press at this point would press: the hit element's or an ancestor's.
  Button* ButtonAt(glm::vec2 screenPoint) const;
  static void Fire(Button& button);

  const Scene& scene_;
  std::map<int, Ref<Button>> pressed_;  // by finger id: the button each finger went down on
};

}  // namespace engine
