// Small builders every scene uses, so that the level, the front end and the showcase look alike.
//
//   GameObject& node = ScenePart::Child(scene, world, "WorldPaths", {0, 0, 0});
//   ScenePart::Rect(caption, {0.5f, 1}, {0, -120}, {600, 140});
//   ScenePart::IconButton(scene, canvas, "ButtonPause", art::Icon::Pause, {1, 1}, {-125, -125}, 150, onPause);
//   ScenePart::Label(scene, canvas, "TextTitle", "Mossgate", {0.5f, 1}, {0, -300}, {900, 200}, 150);
//   ScenePart::TextButton(scene, panel, "ButtonRate", "Rate", {0.5f, 0}, {0, 120}, {420, 140},
//                         ScenePart::Call(manager, &LobbyManager::ConfirmRateButtonClicked));
//   Fader& fader = ScenePart::FaderCanvas(scene);   // covers everything, starts opaque
#pragma once
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/colour.h"
#include "engine/core/ref.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "game/art/palette.h"
#include "game/art/ui_sprites.h"

class Fader;

struct ScenePart {
  // The colour of every caption, label and icon glyph.
  static constexpr engine::Color INK = art::Palette::BARK_DARK;
  static constexpr engine::Color BUTTON_COLOUR = art::Palette::SELECTOR;
  static constexpr engine::Color PANEL_COLOUR = art::Palette::WHITE;
  static constexpr engine::Color FADER_COLOUR{0, 0, 0, 1};
  // Canvas orders: scene captions under the controls and panels, the fader over everything.
  static constexpr int CAPTION_ORDER = 0;
  static constexpr int CONTROL_ORDER = 10;
  static constexpr int FADER_ORDER = 100;
  static constexpr float CAPTION_FONT = 56;
  // A text button's caption runs across it, this much narrower.
  static constexpr float CAPTION_INSET = 40;

  static engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                   glm::vec3 localPosition = glm::vec3(0));
  // A rect of the given size at `position` from a single anchor point of its parent.
  static engine::RectTransform& Rect(engine::GameObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  // A root (or nested) canvas; a nested one draws by its own order, and hides with its parent.
  static engine::GameObject& Canvas(engine::Scene& scene, const std::string& name, int sortingOrder,
                                    engine::GameObject* parent = nullptr);
  // A rect that fills its parent.
  static engine::GameObject& FullScreen(engine::Scene& scene, engine::GameObject& parent, const std::string& name);
  // One line of INK text that lets presses through.
  static engine::Text& Label(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                             const std::string& text, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                             float fontSize);
  // A round button with an icon glyph on it; the glyph lets touches through to the button.
  static engine::GameObject& IconButton(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                        art::Icon icon, glm::vec2 anchor, glm::vec2 position, float size,
                                        std::function<void()> onClick = {});
  // A pill button with a caption (its Text is the child "Caption").
  static engine::GameObject& TextButton(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                        const std::string& caption, glm::vec2 anchor, glm::vec2 position,
                                        glm::vec2 size, std::function<void()> onClick = {});
  // A rounded white panel that takes every press on it.
  static engine::GameObject& Panel(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  // The scene's fade panel on a canvas of its own above every other: black, opaque, and
  // transparent to presses, so the scene below answers while it fades.
  static Fader& FaderCanvas(engine::Scene& scene, const std::string& name = "Fader");

  // A click handler that calls `operation` on `target` while it lives.
  template <class T>
  static std::function<void()> Call(engine::Ref<T> target, void (T::*operation)()) {
    return [target, operation] {
      if (T* t = target.Get()) (t->*operation)();
    };
  }
};
