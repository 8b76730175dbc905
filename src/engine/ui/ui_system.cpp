/*
 * Lists the UI elements in draw order and answers hit tests by walking that list backwards.
 * ProcessInput joins the two ends of a press: Began stores the button under the finger in
 * pressed_, and Ended fires it if the same button is found there again. The list is rebuilt for
 * each hit test, so what a click handler changes can already count for the next touch in the same
 * frame.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/pointer_input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"

namespace engine {

namespace {

bool IsLive(const Component* c) { return c && c->IsActiveAndEnabled(); }

// Pre-order walk of one canvas's elements. A nested canvas is a canvas of its own, so its
// subtree is left to it.
void CollectElements(const GameObject& object, const GameObject& canvasObject, std::vector<RectTransform*>& out) {
  // Returning before the children are visited hides the whole subtree of an inactive object.
  if (!object.ActiveSelf()) return;
  if (&object != &canvasObject) {
    // A disabled nested canvas does not stop the walk; its elements are collected with the outer
    // canvas.
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested->IsEnabled()) return;
    if (RectTransform* rt = object.GetComponent<RectTransform>()) out.push_back(rt);
  }
  for (const GameObject* child : object.Children()) CollectElements(*child, canvasObject, out);
}

}  // namespace

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> canvases;
  for (Canvas* c : scene_.FindAll<Canvas>()) {
    if (c->IsEnabled()) canvases.push_back(c);
  }
  // The sort must be stable, or canvases with equal sortingOrder could lose the order in which
  // FindAll gave them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

std::vector<RectTransform*> UiSystem::ElementsInDrawOrder() const {
  std::vector<RectTransform*> elements;
  for (const Canvas* c : CanvasesInDrawOrder()) CollectElements(c->gameObject(), c->gameObject(), elements);
  return elements;
}

bool UiSystem::BlocksPointer(const GameObject& object) {
  const Image* image = object.GetComponent<Image>();
  const Text* text = object.GetComponent<Text>();
  return (IsLive(image) && image->raycastTarget) || (IsLive(text) && text->raycastTarget) ||
         IsLive(object.GetComponent<Button>());
}

GameObject* UiSystem::HitTest(glm::vec2 screenPoint) const {
  std::vector<RectTransform*> elements = ElementsInDrawOrder();
  // The last drawn element is on top, so the first match from the end wins. The component check
  // goes first because ScreenRect walks up the ancestors.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    GameObject& object = (*it)->gameObject();
    if (BlocksPointer(object) && (*it)->ScreenRect().Contains(screenPoint)) return &object;
  }
  return nullptr;
}

Button* UiSystem::ButtonAt(glm::vec2 screenPoint) const {
  // A press on a button's icon or caption is a press on the button.
  const GameObject* hit = HitTest(screenPoint);
  // The topmost blocking element decides: if neither it nor an ancestor has a Button, the result
  // is null even when a button lies underneath.
  return hit ? hit->GetComponentInParent<Button>() : nullptr;
}

void UiSystem::Fire(Button& button) {
  // A copy, so a handler may replace the button's own onClick or destroy the button.
  std::function<void()> onClick = button.onClick;
  // Calling an empty std::function throws, so a button without a handler is skipped.
  if (onClick) onClick();
}

bool UiSystem::Click(const std::string& objectName) {
  for (Button* b : scene_.FindAll<Button>()) {
    if (b->gameObject().name != objectName) continue;
    // The first button with the name settles the result; later ones of the same name are not
    // tried. No hit test is made, so a covered button can be clicked this way.
    if (!b->IsEnabled() || !b->interactable) return false;
    Fire(*b);
    return true;
  }
  return false;
}

void UiSystem::ProcessInput(FrameKey, const PointerInput& input) {
  for (const Touch& touch : input.Touches()) {
    switch (touch.phase) {
      case TouchPhase::Began: {
        Button* b = ButtonAt(touch.position);
        if (IsLive(b) && b->interactable) {
          pressed_[touch.fingerId] = b;
        } else {
          pressed_.erase(touch.fingerId);
        }
        break;
      }
      case TouchPhase::Ended: {
        auto it = pressed_.find(touch.fingerId);
        if (it == pressed_.end()) break;
        // Copied out because erase destroys the map entry, and erased before Fire so that no
        // iterator is held while the handler runs.
        Ref<Button> pressed = it->second;
        pressed_.erase(it);
        Button* b = pressed.Get();
        // Checked again since the button may have been switched off during the press. Only the two
        // end points count: a finger that slides off and returns still clicks.
        if (IsLive(b) && b->interactable && ButtonAt(touch.position) == b) Fire(*b);
        break;
      }
      case TouchPhase::Canceled:
        pressed_.erase(touch.fingerId);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        break;
    }
  }
}

}  // namespace engine
