/*
 * Keeps two placements for each element and writes one of them over the live interface whenever
 * the screen's shape may have changed. Place leaves the element itself as it is; Apply does the
 * writing, from the stored values rather than from what is on screen, so turning the phone back
 * and forth adds up no error. onApplied comes last and sees the finished layout.
 */
#include "game/frontend/sideways_layout.h"

#include <utility>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_components.h"
#include "engine/view/render_components.h"

void SidewaysLayout::Place(engine::RectTransform& rect, const RectPlacement& sideways, float sidewaysFont,
                           engine::SpritePtr sidewaysSprite) {
  const engine::Text* text = rect.GetComponent<engine::Text>();
  const engine::Image* image = rect.GetComponent<engine::Image>();
  // Kept only when a sideways sprite will replace it, as Apply leaves the image alone otherwise.
  engine::SpritePtr uprightSprite = image && sidewaysSprite ? image->sprite : nullptr;
  if (sidewaysSprite) {
    // Made with the scene, so the frame the phone turns in uploads nothing.
    engine::SceneArt* art = GetComponent<engine::SceneArt>();
    (art ? *art : gameObject().AddComponent<engine::SceneArt>()).sprites.push_back(sidewaysSprite);
  }
  placed.push_back({&rect, RectPlacement::Of(rect), sideways, text ? text->fontSize : 0, sidewaysFont,
                    std::move(uprightSprite), std::move(sidewaysSprite)});
}

bool SidewaysLayout::Sideways() const { return engine().screen().Sideways(); }

void SidewaysLayout::Apply() {
  // Taken once: a second reading while sideways would store the widened reference as the upright
  // one.
  if (held.empty()) {
    for (const engine::Ref<engine::Canvas>& canvas : canvases) {
      if (const engine::Canvas* c = canvas.Get()) held.push_back({canvas, c->referenceResolution});
    }
  }
  const engine::Screen& screen = engine().screen();
  const bool sideways = screen.Sideways();
  for (Held& h : held) {
    if (engine::Canvas* c = h.canvas.Get()) {
      // At aspect 2 a canvas becomes 2160 by 1080 units.
      c->referenceResolution = sideways ? glm::vec2(CANVAS_HEIGHT * screen.Aspect(), CANVAS_HEIGHT) : h.uprightReference;
    }
  }
  for (Placed& p : placed) {
    engine::RectTransform* rect = p.rect.Get();
    if (!rect) continue;
    (sideways ? p.sideways : p.upright).ApplyTo(*rect);
    if (engine::Text* text = rect->GetComponent<engine::Text>(); text && p.sidewaysFont != 0) {
      text->fontSize = sideways ? p.sidewaysFont : p.uprightFont;
    }
    if (engine::Image* image = rect->GetComponent<engine::Image>(); image && p.sidewaysSprite) {
      image->sprite = sideways ? p.sidewaysSprite : p.uprightSprite;
    }
  }
  if (onApplied) onApplied();
}
