/*
 * Plays a flash effect in frames of 0.05 s and checks its movement, fade, scale and end of life.
 * The fixture instantiates the flash from its template without starting it; FloatUp and ShrinkIn
 * start an animation that destroys the object when its time is up. The fade reads 0 elapsed time
 * in the first frame, so after n frames it is n - 1 steps old.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/view/render_components.h"
#include "support/game_fixture.h"
#include "game/board/piece_kit.h"
#include "game/effects/rect_effect.h"

namespace {

using engine::GameObject;

struct FlashFixture : GameFixture {
  FlashFixture() : GameFixture(0.05) {
    fx = &engine().scene().Instantiate(PieceKit::RectFlash(), nullptr);
    effect = fx->GetComponent<RectEffect>();
  }
  float Alpha() const { return effect->spriteRenderer->color.a; }
  GameObject* fx;
  RectEffect* effect;
};

TEST(RectEffect, FloatUpRisesTenUnitsASecondWhileItFadesThenGoes) {
  FlashFixture f;
  engine::Ref<GameObject> alive = f.fx;
  float y0 = f.fx->transform().Position().y;
  f.effect->FloatUp();
  f.Frames(1);  // the first frame restarts the clock of the animation
  EXPECT_NEAR(f.Alpha(), 1, 1e-5f);
  // The rise does not wait for the fade clock: the first frame already moves it 10 * 0.05 = 0.5.
  EXPECT_NEAR(f.fx->transform().Position().y - y0, 0.5f, 1e-4f);
  f.Frames(4);  // t = 0.2
  EXPECT_NEAR(f.Alpha(), 0.6f, 1e-4f);
  EXPECT_NEAR(f.fx->transform().Position().y - y0, 2.5f, 1e-4f);
  f.Frames(4);  // 0.45 s after the start call
  EXPECT_TRUE(alive);
  // The tenth frame completes 10 * 0.05 = 0.5 s, the default life.
  f.Frames(1);
  EXPECT_FALSE(alive) << "destroyed half a second after FloatUp";
}

TEST(RectEffect, RippleFloatsUpWithItsOwnTimeAndSpeed) {
  FlashFixture f;
  engine::Ref<GameObject> alive = f.fx;
  f.effect->SetColor({0.5f, 0.5f, 0.5f, 1});
  f.effect->SetOrderInLayer(7);
  EXPECT_EQ(f.effect->spriteRenderer->sortingOrder, 7);
  float y0 = f.fx->transform().Position().y;
  // A life of 1 s at 3 units a second: 20 frames in all, 11 here and 9 below.
  f.effect->FloatUp(1, 3);
  f.Frames(11);  // t = 0.5
  EXPECT_NEAR(f.fx->transform().Position().y - y0, 11 * 3 * 0.05f, 1e-4f);
  EXPECT_NEAR(f.Alpha(), 0.5f, 1e-4f);
  // The fade must change alpha only and keep the tint set above.
  EXPECT_EQ(f.effect->spriteRenderer->color.r, 0.5f);
  f.Frames(9);
  EXPECT_FALSE(alive);
}

TEST(RectEffect, ShrinkInAtAHalfOfItsTimeIsHalfwayInScaleAndAlpha) {
  FlashFixture f;
  engine::Ref<GameObject> alive = f.fx;
  f.effect->ShrinkIn();
  f.Frames(1);
  EXPECT_NEAR(f.fx->transform().localScale.x, 2, 1e-5f);
  f.Frames(3);  // t = 0.15
  EXPECT_NEAR(f.fx->transform().localScale.x, 1.7f, 1e-4f);
  EXPECT_NEAR(f.Alpha(), 0.5f, 1e-4f);
  f.Frames(2);
  EXPECT_FALSE(alive);
}

TEST(RectEffect, NeverStartedStaysAsItIs) {
  FlashFixture f;
  glm::vec3 at = f.fx->transform().Position();
  // Five seconds is far longer than any life used above, so a timer running without a start call
  // would show.
  f.Seconds(5);
  ASSERT_FALSE(f.fx->IsDestroyed());
  EXPECT_EQ(f.fx->transform().Position(), at);
  EXPECT_EQ(f.Alpha(), 1);
}

}  // namespace
