#include "game/scenes/scene_parts.h"

#include "game/scenes/level_scene_layout.h"

engine::GameObject& ScenePart::Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                     glm::vec3 localPosition) {
  engine::GameObject& o = scene.CreateObject(name, &parent);
  o.transform().localPosition = localPosition;
  return o;
}

engine::RectTransform& ScenePart::Rect(engine::GameObject& object, glm::vec2 anchor, glm::vec2 position,
                                       glm::vec2 size) {
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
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
  const float iconSize = LevelSceneLayout::ICON_SIZE;
  Rect(glyph, {0.5f, 0.5f}, {0, 0}, {iconSize, iconSize});
  auto& image = glyph.AddComponent<engine::Image>();
  image.sprite = art::IconSprite(icon);
  image.color = INK;
  image.raycastTarget = false;
  return o;
}
