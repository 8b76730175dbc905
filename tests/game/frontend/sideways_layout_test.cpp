/*
 * Turns the screen of a small scene between upright and sideways and checks that a button, a
 * caption and their canvas take the matching values both ways. The fixture builds the scene in a
 * headless engine and keeps pointers into it. Turn changes the screen and runs a frame, which
 * gives the layout its chance to respond, and the two Expect helpers then compare the result.
 */
#include "game/frontend/sideways_layout.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "platform/headless/headless_driver.h"

namespace {

// Both constants describe one glass: width and height trade places while the density stays 480,
// which is 480 / 160 = 3 pixels for each 1/160 inch.
constexpr engine::Screen UPRIGHT{1170, 2532, 480};
constexpr engine::Screen SIDEWAYS{2532, 1170, 480};

// Must stay where it was constructed, because the scene's builder captures this and fills the
// pointers below through it.
struct LayoutFixture {
  explicit LayoutFixture(engine::Screen screen) : game(Options(screen)) {
    game.engine().RegisterScene("Front", [this](engine::Scene& s) {
      auto& ui = s.CreateObject("Canvas");
      canvas = &ui.AddComponent<engine::Canvas>();
      auto& home = s.CreateObject("Home", &ui);
      button = &home.AddComponent<engine::RectTransform>();
      // The upright values are written straight onto the elements. Place receives just the
      // sideways ones, so a turn back has to restore what stands here.
      button->anchorMin = button->anchorMax = {0, 1};
      button->anchoredPosition = {125, -125};
      button->sizeDelta = {150, 150};
      auto& caption = s.CreateObject("Caption", &ui);
      label = &caption.AddComponent<engine::RectTransform>();
      text = &caption.AddComponent<engine::Text>();
      text->fontSize = 64;
      layout = &s.CreateObject("ScreenLayout").AddComponent<SidewaysLayout>();
      layout->canvases = {canvas};
      layout->Place(*button, RectPlacement::At({0, 0.5f}, {126, 0}, {180, 180}));
      layout->Place(*label, RectPlacement::At({1, 1}, {-300, -80}, {500, 90}), 52);
    });
    // Loading waits for the constructor's body: by then the pointers have had their nullptr
    // initialisers, which would otherwise wipe what the builder stored.
    game.LoadScene("Front");
  }
  static platform::HeadlessOptions Options(engine::Screen screen) {
    platform::HeadlessOptions options;
    options.screen = screen;
    return options;
  }
  void Turn(engine::Screen screen) {
    game.engine().screen() = screen;
    game.Frames(1);
  }

  platform::HeadlessDriver game;
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* button = nullptr;
  engine::RectTransform* label = nullptr;
  engine::Text* text = nullptr;
  SidewaysLayout* layout = nullptr;
};

void ExpectUpright(const LayoutFixture& f) {
  EXPECT_FALSE(f.layout->Sideways());
  EXPECT_EQ(f.canvas->referenceResolution, glm::vec2(1080, 1920));
  EXPECT_EQ(f.button->anchoredPosition, glm::vec2(125, -125));
  EXPECT_EQ(f.button->anchorMin, glm::vec2(0, 1));
  EXPECT_EQ(f.button->sizeDelta, glm::vec2(150, 150));
  EXPECT_EQ(f.text->fontSize, 64);
}

void ExpectSideways(const LayoutFixture& f) {
  EXPECT_TRUE(f.layout->Sideways());
  const engine::Screen& screen = f.layout->engine().screen();
  EXPECT_FLOAT_EQ(f.canvas->referenceResolution.y, SidewaysLayout::CANVAS_HEIGHT);
  // The height is fixed and the width follows the glass: 2532 / 1170 is about 2.16, so the canvas
  // becomes about 2.16 times as wide as it is high.
  EXPECT_FLOAT_EQ(f.canvas->referenceResolution.x, SidewaysLayout::CANVAS_HEIGHT * screen.Aspect());
  EXPECT_EQ(f.button->anchorMin, glm::vec2(0, 0.5f));
  EXPECT_EQ(f.button->anchorMax, glm::vec2(0, 0.5f));
  EXPECT_EQ(f.button->sizeDelta, glm::vec2(180, 180));
  EXPECT_EQ(f.label->anchoredPosition, glm::vec2(-300, -80));
  EXPECT_EQ(f.text->fontSize, 52);
  // A control of CONTROL units is at least 9 mm on the glass (57 px at 160 px to the inch, here 3 px each).
  EXPECT_GE(f.button->ScreenRect().Size().x / 3, 57);
}

TEST(SidewaysLayout, TurnsEveryPlacedElementAndCanvasBothWaysAndBack) {
  LayoutFixture upright(UPRIGHT);
  ExpectUpright(upright);
  upright.Turn(SIDEWAYS);
  ExpectSideways(upright);
  upright.Turn(UPRIGHT);
  ExpectUpright(upright);

  LayoutFixture started(SIDEWAYS);  // the upright places are those the scene built, not the sideways ones
  ExpectSideways(started);
  started.Turn(UPRIGHT);
  ExpectUpright(started);
}

}  // namespace
