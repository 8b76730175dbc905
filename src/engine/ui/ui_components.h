// UI data components: what a canvas shows and what it answers to, as plain values. The
// renderer draws Images and Texts over their RectTransform's screen rect; UiSystem hit-tests
// and clicks them.
//
//   auto& play = scene.CreateObject("ButtonPlay", &canvasObject);
//   play.AddComponent<engine::RectTransform>().sizeDelta = {400, 120};
//   play.AddComponent<engine::Image>().color = {0.2f, 0.6f, 0.3f, 1};
//   play.AddComponent<engine::Button>().onClick = [this] { Play(); };
//   auto& caption = scene.CreateObject("Caption", &play);
//   caption.AddComponent<engine::RectTransform>();
//   caption.AddComponent<engine::Text>().text = "Play";
//
// A UI element is an object with a RectTransform under a Canvas. It blocks the pointer (see
// UiSystem::IsOverUI) when it carries an enabled Image or Text whose raycastTarget is set,
// or an enabled Button.
#pragma once
#include <functional>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/core/colour.h"
#include "engine/scene/component.h"
#include "engine/view/mesh.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A filled rectangle, textured by the sprite when there is one (tinted by colour).
class Image : public Component {
 public:
  std::string_view TypeName() const override { return "Image"; }
  Color color;
  SpritePtr sprite;
  bool raycastTarget = true;  // blocks the pointer and can be pressed
};

// One line of text inside the element's rect, vertically centred.
class Text : public Component {
 public:
  enum class Align { Left, Center, Right };

  std::string_view TypeName() const override { return "Text"; }
  std::string text;
  float fontSize = 48;  // canvas units
  Color color;
  Align align = Align::Center;
  bool raycastTarget = false;  // captions let presses through to what lies under them
};

// Pressed where its object's rect is. onClick runs in the input step of the frame in which
// a finger that went down on the button comes up over it again.
class Button : public Component {
 public:
  std::string_view TypeName() const override { return "Button"; }
  bool interactable = true;  // false: still blocks the pointer, never clicks
  std::function<void()> onClick;
};

}  // namespace engine
