// A ThemeManager with every part it drives, in the headless harness: fog bands on a canvas,
// a white fader, the grass ring, a hidden large tree, four side grasses, two symbols, a flock
// and an empty environment node.
//
//   ThemeFixture f({1080, 1920}, 0.02);
//   f.Frames(1);                      // the theme's Start places the fog
#pragma once
#include "engine/core/orientation.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/core/random.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "engine/view/camera.h"
#include "engine/view/render_components.h"
#include "flocking/flock_controller.h"
#include "game/effects/fader.h"
#include "game/theme/forest_kit.h"
#include "game/theme/theme_manager.h"
#include "platform/headless/headless_driver.h"

// The scene owns the objects made here, and the theme is wired to them by hand before any frame
// has run. Tests can therefore still change positions or colours before the theme's Start sees
// them.
struct ThemeFixture : platform::HeadlessDriver {
  explicit ThemeFixture(engine::Screen screen = {}, double step = 0.02, std::uint64_t seed = 99)
      : HeadlessDriver(Options(screen, step, seed)) {
    engine::Scene& s = engine().scene();
    s.CreateObject("Main Camera").AddComponent<engine::Camera>();
    engine::GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>();
    theme = &s.CreateObject("ThemeManager").AddComponent<ThemeManager>();
    // The second band of each pair is the trailing one. The top pair moves right, so it trails on
    // the left by 3000; the bottom pair moves left, so it trails on the right by 4000. These gaps
    // equal the leaps, so the pairs start in order.
    theme->fogTop1 = &Band(canvas, "FogTop1", {-1000, 0});
    theme->fogTop2 = &Band(canvas, "FogTop2", {-4000, 0});
    theme->fogBottom1 = &Band(canvas, "FogBottom1", {-1000, 0});
    theme->fogBottom2 = &Band(canvas, "FogBottom2", {3000, 0});

    engine::GameObject& white = s.CreateObject("FaderWhite", &canvas);
    white.AddComponent<engine::Image>().color = {1, 1, 1, 0};
    theme->faderWhite = &white.AddComponent<Fader>();
    theme->grassExplosion = &s.CreateObject("GrassExplosion");
    engine::GameObject& large = s.CreateObject("LargeTree");
    large.SetActive(false);
    theme->largeTree = &large;
    for (int i = 0; i < 5; ++i) {
      engine::GameObject& grass = s.CreateObject("SideGrass");
      grass.AddComponent<engine::SpriteRenderer>().color = {0.5f, 0.8f, 0.3f, 0};
      theme->sideGrasses.emplace_back(grass);
    }
    for (int i = 0; i < 2; ++i) {
      auto& symbol = s.CreateObject("Symbol").AddComponent<engine::SpriteRenderer>();
      // Opaque on purpose, so that a test can tell when the theme has hidden the symbols.
      symbol.color = {0.7f, 0.8f, 0.9f, 1};
      theme->symbols.emplace_back(symbol);
    }
    theme->flock = &s.CreateObject("Flock").AddComponent<flocking::FlockController>();
    theme->nodeEnvironment = &s.CreateObject("Environment");
    theme->templateDeadTree1 = kit.deadTree;
    theme->templateTree2 = kit.livingTree;
    theme->templateRock = kit.rock;
  }
  // Static because it runs while the base class is being constructed, before the fixture's own
  // members exist.
  static platform::HeadlessOptions Options(engine::Screen screen, double step, std::uint64_t seed) {
    platform::HeadlessOptions o;
    o.step = step;
    o.screen = screen;
    o.seed = seed;
    return o;
  }
  // Uses the base's engine, which is ready by the time the constructor's body calls this. The
  // reference stays good only while the scene keeps the object.
  engine::RectTransform& Band(engine::GameObject& canvas, const char* name, glm::vec2 at) {
    engine::GameObject& o = engine().scene().CreateObject(name, &canvas);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = at;
    o.AddComponent<engine::Image>().color = {0.9f, 0.95f, 1, 1};
    return rect;
  }
  float Time() const { return engine().clock().time; }

  // Built before the constructor's body, which takes the templates from it, and destroyed before
  // the engine in the base class.
  ForestKit kit;
  // Not owned: it points to a component in the scene.
  ThemeManager* theme;
};
