// Small builders both the level scene and the showcase use, so the two look alike.
//
//   GameObject& node = ScenePart::Child(scene, world, "WorldPaths", {0, 0, 0});
//   ScenePart::Rect(caption, {0.5f, 1}, {0, -120}, {600, 140});
//   ScenePart::IconButton(scene, canvas, "ButtonPause", art::Icon::Pause, {1, 1}, {-125, -125}, 150, onPause);
#pragma once
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/colour.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "game/art/palette.h"
#include "game/art/ui_sprites.h"

struct ScenePart {
  // The colour of every caption, label and icon glyph.
  static constexpr engine::Color INK = art::Palette::BARK_DARK;
  static constexpr engine::Color BUTTON_COLOUR = art::Palette::SELECTOR;

  static engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                   glm::vec3 localPosition = glm::vec3(0));
  // A rect of the given size at `position` from a single anchor point of its parent.
  static engine::RectTransform& Rect(engine::GameObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  // A round button with an icon glyph on it; the glyph lets touches through to the button.
  static engine::GameObject& IconButton(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                        art::Icon icon, glm::vec2 anchor, glm::vec2 position, float size,
                                        std::function<void()> onClick = {});
};
