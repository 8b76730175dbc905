// The level scene's decorator and celebration. At level load it colours the camera background
// and fills the 6 x 6 grid of 3-unit cells round the origin with dead trees, living trees and
// rocks; from its first frame it keeps two pairs of fog bands drifting across the top and the
// bottom of the screen and hides the level's symbols; when the level is solved it sends the
// character along the road and plays the celebration, calling back near its end.
//
//   theme.GenerateTheme(startBase.transform().Position());    // the level loader's last step
//   theme.PlayWinningAnimation(startBase, endBase, [&] { manager.ShowGuiWin(); });
//
// From the character's finish: the grass ring grows (1 s), the screen goes white (1.3 s) and
// stays so (1 s), the large tree is switched on as the white clears, and a second later birds
// gather, trees come into leaf nearest first, the fog lifts and the side grasses fade in; the
// callback comes with the symbols' fade-in, about 4.8 s after the finish. Every wait counts at
// least one frame, so long frames stretch the whole.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_template.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/render_components.h"
#include "flocking/flock_controller.h"
#include "game/board/board_rocks.h"
#include "game/board/character.h"
#include "game/board/waypoint.h"
#include "game/effects/fader.h"

class ThemeManager : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* DEFAULT_BACKGROUND = "#f5e9a9";

  std::string_view TypeName() const override { return "ThemeManager"; }

  // Set in the scene. The theme flags, nodeBorderDecorations and templateDeadWell1 drive
  // nothing: the forest is generated whatever they hold.
  bool themeForest = true;
  bool themeSwamp = false;
  bool themeDesert = false;
  bool themeSea = false;
  bool themeHills = false;
  bool themeDarkness = false;
  engine::Ref<Character> character;
  engine::Ref<engine::GameObject> nodeEnvironment;  // parent of every decoration
  engine::Ref<engine::GameObject> nodeBorderDecorations;
  engine::Ref<Fader> faderWhite;                    // transparent until the celebration
  std::string cameraBackgroundColor;                // empty: DEFAULT_BACKGROUND, kept from then on
  engine::Ref<engine::RectTransform> fogTop1;       // each fog band carries an Image
  engine::Ref<engine::RectTransform> fogTop2;
  engine::Ref<engine::RectTransform> fogBottom1;
  engine::Ref<engine::RectTransform> fogBottom2;
  engine::Template templateDeadTree1;  // its root carries a Tree whose leaves start hidden
  engine::Template templateDeadWell1;
  engine::Template templateTree2;
  engine::Template templateRock;
  engine::Ref<engine::GameObject> grassExplosion;
  // At least four; the first four fade in. Each carries a SpriteRenderer or a MeshRenderer.
  std::vector<engine::Ref<engine::GameObject>> sideGrasses;
  std::vector<engine::Ref<engine::SpriteRenderer>> symbols;
  engine::Ref<engine::GameObject> largeTree;  // inactive until the celebration
  engine::Ref<flocking::FlockController> flock;
  // May be empty: the level's rocks. No decoration shares a rock's cell, and in a level with
  // rocks no decorative stone stands on the board, so only obstacles look like obstacles.
  engine::Ref<BoardRocks> rocks;

  void GenerateTheme(glm::vec3 startPosition);
  void GenerateThemeForest();
  void PlayWinningAnimation(engine::GameObject& startPoint, engine::GameObject& endPoint, Callback winningCallback);

  void Start() override;
  void Update() override;

 private:
  friend struct ThemeTestAccess;

  static constexpr float CELL = 3;
  static constexpr float GRID_EDGE = 7.5f;
  static constexpr int DEAD_TREE_FROM = 51;
  static constexpr int LIVING_TREE_FROM = 16;
  static constexpr float HEIGHT_MIN = 0.6f;
  static constexpr float HEIGHT_MAX = 1.0f;
  static constexpr float NEAR_START = 2.5f;
  static constexpr float NEAR_START_HEIGHT_MIN = 0.4f;
  static constexpr float NEAR_START_HEIGHT_MAX = 0.5f;
  static constexpr float FOG_TOP_LEAP = 3000;
  static constexpr float FOG_BOTTOM_LEAP = 4000;
  static constexpr float FOG_ASPECT_FROM = 0.46f;
  static constexpr float FOG_ASPECT_SPAN = 0.29f;
  static constexpr float FOG_TOP_Y = 240;
  static constexpr float FOG_TOP_RISE = 160;
  static constexpr float FOG_BOTTOM_DROP = 500;
  static constexpr float EXPLOSION_SCALE = 53;
  static constexpr float STEP_DELAY = 0.02f;
  static constexpr float WHITE_IN_SPEED = 0.3f;
  static constexpr float WHITE_OUT_SPEED = 0.2f;
  static constexpr float WHITE_HOLD = 1;
  static constexpr float BEFORE_LIFE = 1;
  static constexpr int SIDE_GRASS_COUNT = 4;
  static constexpr float SIDE_GRASS_STEP = 0.05f;
  static constexpr int BIRD_COUNT = 20;
  static constexpr float BIRD_DELAY = 0.25f;
  static constexpr float TREE_DELAY = 0.1f;
  static constexpr float FOG_FADE_WAIT = 1;
  static constexpr float FOG_FADE_STEP = 0.05f;
  static constexpr float FOG_FADE_DELAY = 0.1f;
  static constexpr float SYMBOL_ALPHA = 80;  // of 255
  static constexpr float SYMBOL_FADE_TIME = 1;

  struct Decoration {
    engine::GameObject& object;
    bool stone;
  };
  Decoration PlaceDecoration(float x, float z);
  // Whether the decoration made for a cell stays: not on a rock's cell, and no stone on the
  // board of a level with rocks.
  bool Keeps(const Decoration& decoration, glm::vec3 cell) const;
  // A scene without its four fog bands (a test's, say) has no fog to move.
  bool HasFog() const;
  void InitFog();
  void InitSymbols();
  void FogFlow();
  void SetSymbolsAlpha(float alpha);

  // The route between the level's two bases (RouteSearch); once per scene, as it labels
  // every waypoint it expands.
  std::vector<Waypoint*> Waypoints(engine::GameObject& startPoint, engine::GameObject& endPoint);
  void CharacterFinishMoving();
  engine::Routine ExplosionSequence();
  engine::Routine SpawnFlockSequence();
  engine::Routine ObjectsBecomeAliveSequence();
  engine::Routine FogFadeOutSequence();
  engine::Routine FadeInSymbols();

  glm::vec3 startPosition{0};
  float fogSpeed = 0;
  engine::Ref<engine::RectTransform> fogTopToJump;
  engine::Ref<engine::RectTransform> fogBottomToJump;
  Callback winningCallback;
};
