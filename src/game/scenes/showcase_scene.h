// "Showcase": a board of 4 x 4 cells seen through a level-like camera, a few lit boxes with
// contact shadows, a sprite and a caption, so screenshots show every kind of thing the
// renderer draws. The art kit's real meshes replace these placeholders.
//
//   game::ShowcaseScene::Register(engine);
//   engine.LoadScene(game::ShowcaseScene::NAME);
#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

class ShowcaseScene {
 public:
  static constexpr const char* NAME = "Showcase";
  static constexpr const char* CAPTION_TEXT = "Mossgate";
  static constexpr float CELL_SIZE = 3;
  static constexpr int CELLS = 4;
  static constexpr float CAMERA_PITCH = 50;   // degrees below the horizon
  static constexpr float CAMERA_DISTANCE = 40;
  static constexpr float CAMERA_SIZE = 13;    // half the view's height in world units

  static void Register(engine::Engine& engine);
  static void Build(engine::Scene& scene);
};

}  // namespace game
