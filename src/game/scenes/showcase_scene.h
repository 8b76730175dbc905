// "Showcase": a still life of a level in play, built from the game's own parts and seen
// through the level's camera: the board with a half-built road of real pieces, the three
// bases, the character waiting at the start, a few floating pieces, forest round the board,
// the selector, an invalid marker, a centre glow, a drop flash, open ends and the level's
// interface. Screenshots of it
// show every kind of thing the game draws.
//
//   ShowcaseScene::Register(engine);
//   engine.LoadScene(ShowcaseScene::NAME);
//   scene.Find(ShowcaseScene::SELECTED_PIECE);   // the piece that shows the selector
#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

class ShowcaseScene {
 public:
  static constexpr const char* NAME = "Showcase";
  static constexpr const char* CAPTION_TEXT = "LV. 1";
  // Object names that tests look for.
  static constexpr const char* CAPTION = "CaptionText";
  static constexpr const char* SELECTED_PIECE = "SelectedPiece";
  static constexpr const char* INVALID_PIECE = "InvalidPiece";
  static constexpr const char* GLOWING_PIECE = "GlowingPiece";  // shows its "Center" glow
  static constexpr const char* CHARACTER = "Character";

  static void Register(engine::Engine& engine);
  static void Build(engine::Scene& scene);
};

}  // namespace game
