#include "platform/sdl/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/engine_options.h"
#include "engine/ui/key_input.h"
#include "engine/ui/pointer_input.h"

namespace {

SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  SdlInputTest() {
    engine::EngineOptions options;
    options.echoLog = false;
    options.screen.width = 540;
    options.screen.height = 960;
    engine = std::make_unique<engine::Engine>(std::move(options));
    // At 540 x 960 the frame fills the window, so there are no side bands until a test sets
    // another frame.
    input.SetFrame(platform::PortraitFrame::Fit(540, 960));
  }
  std::unique_ptr<engine::Engine> engine;
  platform::SdlInput input;
};

TEST_F(SdlInputTest, TheMouseIsFingerZeroInPixelsFromTheBottomLeft) {
  // SDL reports touches made from the mouse under this special device id, and the first press
  // takes id 0.
  EXPECT_TRUE(input.Handle(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.25f, 0.25f), *engine));
  engine->Tick();
  const engine::Touch* t = engine->input().FindTouch(0);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->phase, engine::TouchPhase::Began);
  // 0.25 * 540 = 135 across, and (1 - 0.25) * 960 = 720 up from the bottom.
  EXPECT_FLOAT_EQ(t->position.x, 135);
  EXPECT_FLOAT_EQ(t->position.y, 720);

  input.Handle(Finger(SDL_FINGERMOTION, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f), *engine);
  engine->Tick();
  EXPECT_EQ(engine->input().FindTouch(0)->phase, engine::TouchPhase::Moved);
  EXPECT_FLOAT_EQ(engine->input().FindTouch(0)->position.y, 480);

  input.Handle(Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f), *engine);
  engine->Tick();
  EXPECT_EQ(engine->input().FindTouch(0)->phase, engine::TouchPhase::Ended);
}

TEST_F(SdlInputTest, TouchFingersGetTheirOwnIdsAndFocusLossCancelsThem) {
  input.Handle(Finger(SDL_FINGERDOWN, 3, 77, 0.1f, 0.1f), *engine);
  input.Handle(Finger(SDL_FINGERDOWN, 3, 78, 0.9f, 0.9f), *engine);
  input.Handle(Finger(SDL_FINGERMOTION, 3, 99, 0.5f, 0.5f), *engine);  // never went down: dropped
  engine->Tick();
  ASSERT_EQ(engine->input().Touches().size(), 2u);
  EXPECT_EQ(engine->input().Touches()[0].fingerId, 0);
  EXPECT_EQ(engine->input().Touches()[1].fingerId, 1);
  EXPECT_FLOAT_EQ(engine->input().FindTouch(1)->position.x, 486);

  // Both fingers are still down here, so each must end as Canceled rather than Ended.
  input.CancelAll(*engine);
  engine->Tick();
  EXPECT_EQ(engine->input().FindTouch(0)->phase, engine::TouchPhase::Canceled);
  EXPECT_EQ(engine->input().FindTouch(1)->phase, engine::TouchPhase::Canceled);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  // False tells the caller that the event was not a finger event and is still unhandled.
  EXPECT_FALSE(input.Handle(key, *engine));
}

TEST_F(SdlInputTest, OnALandscapeWindowFingersAreInFramePixelsAndTheBandsAreNotTheGames) {
  input.SetFrame(platform::PortraitFrame::Fit(1920, 1080));  // an 810 px frame from x = 555
  input.Handle(Finger(SDL_FINGERDOWN, 3, 1, 0.1f, 0.5f), *engine);  // in the left band
  // A finger that went down in a band stays ignored even when it moves into the frame. The next
  // press therefore still gets id 0.
  input.Handle(Finger(SDL_FINGERMOTION, 3, 1, 0.5f, 0.5f), *engine);
  input.Handle(Finger(SDL_FINGERDOWN, 3, 2, 0.5f, 0.25f), *engine);
  engine->Tick();
  ASSERT_EQ(engine->input().Touches().size(), 1u);
  const engine::Touch& t = engine->input().Touches()[0];
  EXPECT_EQ(t.fingerId, 0);
  // The window point is 0.5 * 1920 = 960, and taking off the frame's left edge at 555 leaves 405.
  EXPECT_FLOAT_EQ(t.position.x, 405);
  EXPECT_FLOAT_EQ(t.position.y, 810);

  input.Handle(Finger(SDL_FINGERMOTION, 3, 2, 0.99f, 0.25f), *engine);  // dragged into the right band
  engine->Tick();
  // 0.99 * 1920 is about 1901, past the frame's right edge at 1365, so x is held at the frame
  // width of 810.
  EXPECT_FLOAT_EQ(engine->input().FindTouch(0)->position.x, 810);
  input.Handle(Finger(SDL_FINGERUP, 3, 1, 0.1f, 0.5f), *engine);  // the band finger's lift: nothing
  engine->Tick();
  EXPECT_EQ(engine->input().FindTouch(0)->phase, engine::TouchPhase::Stationary);
}

SDL_Event KeyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

// The game's keys reach the next frame's key list by their names; Escape is the back and F
// the window's full screen; repeats and shortcuts stay the desktop's.
TEST_F(SdlInputTest, TheGamesKeysGoToTheKeyListEscapeIsTheBackAndFFillsTheScreen) {
  int fullScreens = 0;
  input.toggleFullScreen = [&] { ++fullScreens; };
  EXPECT_TRUE(input.Handle(KeyDown(SDLK_TAB, KMOD_LSHIFT), *engine));
  EXPECT_TRUE(input.Handle(KeyDown(SDLK_q), *engine));
  EXPECT_TRUE(input.Handle(KeyDown(SDLK_KP_ENTER), *engine));
  EXPECT_TRUE(input.Handle(KeyDown(SDLK_LEFT), *engine));
  EXPECT_FALSE(input.Handle(KeyDown(SDLK_LEFT, KMOD_NONE, 1), *engine)) << "a held key's repeat";
  EXPECT_FALSE(input.Handle(KeyDown(SDLK_r, KMOD_LCTRL), *engine)) << "a shortcut";
  EXPECT_FALSE(input.Handle(KeyDown(SDLK_z), *engine)) << "not the game's";
  EXPECT_TRUE(input.Handle(KeyDown(SDLK_ESCAPE), *engine));
  EXPECT_TRUE(input.Handle(KeyDown(SDLK_f), *engine));
  engine->Tick();
  const std::vector<engine::KeyPress>& presses = engine->keys().Presses();
  ASSERT_EQ(presses.size(), 4u);
  EXPECT_EQ(presses[0].key, engine::Key::Tab);
  EXPECT_TRUE(presses[0].shift);
  EXPECT_EQ(presses[1].key, engine::Key::Q);
  EXPECT_EQ(presses[2].key, engine::Key::Enter);
  EXPECT_EQ(presses[3].key, engine::Key::Left);
  EXPECT_FALSE(presses[3].shift);
  EXPECT_TRUE(engine->input().BackThisFrame());
  EXPECT_EQ(fullScreens, 1);
}

}  // namespace

namespace {

// The window turned or resized under fingers that stay put: each held finger moves to its
// last point in the new frame at once, so a piece it drags stays under it; a lifted one is gone.
TEST_F(SdlInputTest, AResizeMovesHeldFingersToTheirPointsInTheNewFrame) {
  input.Handle(Finger(SDL_FINGERDOWN, 3, 1, 0.5f, 0.5f), *engine);
  input.Handle(Finger(SDL_FINGERDOWN, 3, 2, 0.1f, 0.1f), *engine);
  input.Handle(Finger(SDL_FINGERMOTION, 3, 1, 0.9f, 0.75f), *engine);
  input.Handle(Finger(SDL_FINGERUP, 3, 2, 0.1f, 0.1f), *engine);
  engine->Tick();
  engine->Tick();  // the lifted one's end has been seen
  const platform::PortraitFrame wide = platform::PortraitFrame::Fit(1600, 900);
  input.SetFrame(wide, &engine->input());
  engine->Tick();
  ASSERT_EQ(engine->input().Touches().size(), 1u);
  const engine::Touch* held = engine->input().FindTouch(0);
  ASSERT_NE(held, nullptr);
  // Still 486 px from the window's left edge and 720 from its top: the pointer did not move.
  EXPECT_FLOAT_EQ(held->position.x, 486 - static_cast<float>(wide.x));
  EXPECT_FLOAT_EQ(held->position.y, 900 - 720);
}

}  // namespace
