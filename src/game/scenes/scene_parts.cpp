/*
 * Assembles the common scene and UI objects from engine components, so that colours, sprites and
 * child names are set in one place. The larger builders rest on the smaller ones: a button or
 * panel is a Child given a Rect, then an image, and a text button also gets a Label. Each creates
 * its objects in the scene it is given and returns a reference for further setup. Callers look up
 * children by the names used here, so those names are part of the contract.
 */
#include "game/scenes/scene_parts.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "game/effects/fader.h"
#include "game/scenes/level_scene_layout.h"

engine::GameObject& ScenePart::Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                     glm::vec3 localPosition) {
  engine::GameObject& o = scene.CreateObject(name, &parent);
  o.transform().localPosition = localPosition;
  return o;
}

// Both anchors are the same point, so `size` is the rect's real size and does not stretch with the
// parent. It adds the component, so call it once per object and change the returned rect
// afterwards.
engine::RectTransform& ScenePart::Rect(engine::GameObject& object, glm::vec2 anchor, glm::vec2 position,
                                       glm::vec2 size) {
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

engine::GameObject& ScenePart::Canvas(engine::Scene& scene, const std::string& name, int sortingOrder,
                                      engine::GameObject* parent) {
  // A null parent makes the canvas a root of the scene.
  engine::GameObject& o = scene.CreateObject(name, parent);
  o.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  o.AddComponent<engine::RectTransform>();
  return o;
}

engine::GameObject& ScenePart::FullScreen(engine::Scene& scene, engine::GameObject& parent, const std::string& name) {
  engine::GameObject& o = scene.CreateObject(name, &parent);
  auto& rect = o.AddComponent<engine::RectTransform>();
  // The anchors sit in opposite corners and the size difference is zero, so the rect keeps its
  // parent's size when that changes.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return o;
}

engine::Text& ScenePart::Label(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                               const std::string& text, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                               float fontSize) {
  engine::GameObject& o = scene.CreateObject(name, &parent);
  Rect(o, anchor, position, size);
  auto& label = o.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = INK;
  return label;
}

engine::GameObject& ScenePart::IconButton(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                          art::Icon icon, glm::vec2 anchor, glm::vec2 position, float size,
                                          std::function<void()> onClick) {
  engine::GameObject& o = Child(scene, parent, name);
  Rect(o, anchor, position, {size, size});
  auto& face = o.AddComponent<engine::Image>();
  face.sprite = art::CircleSprite();
  face.color = BUTTON_COLOUR;
  o.AddComponent<engine::Button>().onClick = std::move(onClick);
  engine::GameObject& glyph = Child(scene, o, "Icon");
  // The glyph's size is fixed and does not follow `size`: a button of 130 and one of 150 carry the
  // same glyph.
  const float iconSize = LevelSceneLayout::ICON_SIZE;
  Rect(glyph, {0.5f, 0.5f}, {0, 0}, {iconSize, iconSize});
  auto& image = glyph.AddComponent<engine::Image>();
  image.sprite = art::IconSprite(icon);
  image.color = INK;
  // Without this the glyph would take the presses on the button's middle, in place of the face
  // that the Button belongs to.
  image.raycastTarget = false;
  return o;
}

engine::GameObject& ScenePart::TextButton(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                          const std::string& caption, glm::vec2 anchor, glm::vec2 position,
                                          glm::vec2 size, std::function<void()> onClick) {
  engine::GameObject& o = Child(scene, parent, name);
  Rect(o, anchor, position, size);
  auto& face = o.AddComponent<engine::Image>();
  // The sprite is made for this very size, so code that resizes the button later should give it a
  // new one, as the sideways lobby does.
  face.sprite = art::PanelSprite(size);
  face.color = BUTTON_COLOUR;
  o.AddComponent<engine::Button>().onClick = std::move(onClick);
  // A button 640 wide leaves its caption 600, and half a shared row, 310, leaves 270. LobbyScene
  // finds this text by the name "Caption".
  Label(scene, o, "Caption", caption, {0.5f, 0.5f}, {0, 0}, {size.x - CAPTION_INSET, size.y}, CAPTION_FONT);
  return o;
}

engine::GameObject& ScenePart::Panel(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                     glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  engine::GameObject& o = Child(scene, parent, name);
  Rect(o, anchor, position, size);
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = art::PanelSprite(size);
  image.color = PANEL_COLOUR;
  return o;
}

Fader& ScenePart::FaderCanvas(engine::Scene& scene, const std::string& name) {
  // With the default name the canvas is "FaderCanvas" and the cover on it "Fader".
  engine::GameObject& canvas = Canvas(scene, name + "Canvas", FADER_ORDER);
  engine::GameObject& o = FullScreen(scene, canvas, name);
  auto& cover = o.AddComponent<engine::Image>();
  // Opaque from the start, so the scene stays hidden until the Fader clears it.
  cover.color = FADER_COLOUR;
  cover.raycastTarget = false;
  return o.AddComponent<Fader>();
}
