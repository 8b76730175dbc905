/*
 * Runs the pop animation and the flash effect frame by frame at fixed time steps and compares
 * scale, alpha and height with worked-out values. Each fixture builds one object with its effect;
 * a test starts the effect, then advances the frames. The step is chosen per test: small ones
 * trace the curve, while one longer than a whole phase shows that limits are not overshot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render_components.h"
#include "game/board/piece_kit.h"
#include "game/effects/popper.h"
#include "game/effects/rect_effect.h"
#include "game/board/game_fixture.h"

namespace {

using engine::GameObject;

// Pops from 0 up to 1.2 in 0.2 s, then down to 1 in 0.1 s, unless a test changes the values before
// calling Pop.
struct PopFixture : GameFixture {
  explicit PopFixture(double step) : GameFixture(step) {
    GameObject& o = scene().CreateObject("Button");
    target = &scene().CreateObject("Target", &o);
    popper = &o.AddComponent<Popper>();
    popper->target = target;
    popper->scaleStart = 0;
    popper->scaleOver = 1.2f;
    popper->scaleFinish = 1;
    popper->timeFromStartToOver = 0.2f;
    popper->timeFromOverToFinish = 0.1f;
  }
  float Scale() const { return target->transform().localScale.x; }
  // Scales seen at the end of each frame until the pop is over.
  std::vector<float> Play(int frames) {
    // Entry 0 is the scale before any frame, so entry i is the scale after i frames.
    std::vector<float> seen{Scale()};
    for (int i = 0; i < frames; ++i) {
      Tick();
      seen.push_back(Scale());
    }
    return seen;
  }
  GameObject* target;
  Popper* popper;
};

TEST(Popper, GrowsPastItsSizeAndSettlesExactlyOnTheFinish) {
  PopFixture f(0.02);
  f.popper->Pop();
  EXPECT_EQ(f.Scale(), 0) << "the first step runs at once";
  std::vector<float> seen = f.Play(40);
  float peak = 0;
  bool settling = false;
  for (std::size_t i = 1; i < seen.size(); ++i) {
    peak = std::max(peak, seen[i]);
    // Once a fall is seen the flag stays set, so a later rise fails. Equal neighbours pass in both
    // phases, which the rest at the finish needs.
    if (seen[i] < seen[i - 1]) settling = true;
    if (!settling) {
      EXPECT_GE(seen[i], seen[i - 1]);
    } else {
      EXPECT_LE(seen[i], seen[i - 1]);
    }
    EXPECT_LE(seen[i], 1.2f);
  }
  // Exact comparisons are meant here: the scale has to land on the limits themselves, not near
  // them.
  EXPECT_EQ(peak, 1.2f);
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_NEAR(seen[5], 0.6f, 0.07f) << "halfway to the peak after 0.1 s";
}

TEST(Popper, LongFramesLandOnThePeakAndTheFinishNeverBeyond) {
  PopFixture f(0.5);
  f.popper->Pop();
  // One 0.5 s frame outlasts both phases, yet each phase takes its own frame: 1.2, 1.2 again, then
  // 1.0.
  EXPECT_EQ(f.Play(1).back(), 1.2f);
  EXPECT_EQ(f.Play(1).back(), 1.2f) << "the settle phase starts at the peak";
  EXPECT_EQ(f.Play(1).back(), 1.0f);
  f.Tick(3);
  EXPECT_EQ(f.Scale(), 1.0f);
}

TEST(Popper, PeakBelowTheStartJumpsToItAndAFinishAboveThePeakStopsThere) {
  PopFixture f(0.02);
  f.popper->scaleStart = 2;
  f.popper->scaleOver = 1.5f;
  f.popper->scaleFinish = 1;
  f.popper->Pop();
  // No frame has run yet; a start of 2 is already past the peak of 1.5, so the first step puts the
  // scale there.
  EXPECT_EQ(f.Scale(), 1.5f);
  f.Play(20);
  EXPECT_EQ(f.Scale(), 1.0f);

  PopFixture g(0.02);
  g.popper->scaleFinish = 1.5f;
  g.popper->Pop();
  g.Play(30);
  // Settling only goes down, so a finish of 1.5 leaves the scale at the peak of 1.2.
  EXPECT_EQ(g.Scale(), 1.2f);
}

struct FlashFixture : GameFixture {
  FlashFixture() : GameFixture(0.05) {
    fx = &scene().Instantiate(PieceKit::RectFlash(), nullptr);
    effect = fx->GetComponent<RectEffect>();
  }
  float Alpha() const { return effect->spriteRenderer->color.a; }
  GameObject* fx;
  RectEffect* effect;
};

TEST(RectEffect, FloatUpRisesTenUnitsASecondWhileItFadesThenGoes) {
  FlashFixture f;
  // A Ref can be asked whether the object still exists after the effect destroys it; the raw
  // pointer in the fixture cannot.
  engine::Ref<GameObject> alive = f.fx;
  float y0 = f.fx->transform().Position().y;
  f.effect->FloatUp();
  f.Tick();  // the first frame restarts the clock of the animation
  EXPECT_NEAR(f.Alpha(), 1, 1e-5f);
  EXPECT_NEAR(f.fx->transform().Position().y - y0, 0.5f, 1e-4f);
  f.Tick(4);  // t = 0.2
  EXPECT_NEAR(f.Alpha(), 0.6f, 1e-4f);
  // Five frames of 10 * 0.05 have moved it 2.5, but the fade clock began one frame later: 1 - 0.2
  // / 0.5 = 0.6.
  EXPECT_NEAR(f.fx->transform().Position().y - y0, 2.5f, 1e-4f);
  f.Tick(4);  // 0.45 s after the start call
  EXPECT_TRUE(alive);
  f.Tick();
  EXPECT_FALSE(alive) << "destroyed half a second after FloatUp";
}

TEST(RectEffect, RippleFloatsUpWithItsOwnTimeAndSpeed) {
  FlashFixture f;
  engine::Ref<GameObject> alive = f.fx;
  f.effect->SetColor({0.5f, 0.5f, 0.5f, 1});
  f.effect->SetOrderInLayer(7);
  EXPECT_EQ(f.effect->spriteRenderer->sortingOrder, 7);
  float y0 = f.fx->transform().Position().y;
  f.effect->FloatUp(1, 3);
  f.Tick(11);  // t = 0.5
  // Movement counts all 11 frames, 11 * 0.15 = 1.65, while the fade is only ten frames old.
  EXPECT_NEAR(f.fx->transform().Position().y - y0, 11 * 3 * 0.05f, 1e-4f);
  EXPECT_NEAR(f.Alpha(), 0.5f, 1e-4f);
  EXPECT_EQ(f.effect->spriteRenderer->color.r, 0.5f);
  f.Tick(9);
  EXPECT_FALSE(alive);
}

TEST(RectEffect, ShrinkInAtAHalfOfItsTimeIsHalfwayInScaleAndAlpha) {
  FlashFixture f;
  engine::Ref<GameObject> alive = f.fx;
  f.effect->ShrinkIn();
  f.Tick();
  EXPECT_NEAR(f.fx->transform().localScale.x, 2, 1e-5f);
  f.Tick(3);  // t = 0.15
  // 1.7 is halfway from 2 to 1.4, at 0.15 s of a 0.3 s life.
  EXPECT_NEAR(f.fx->transform().localScale.x, 1.7f, 1e-4f);
  EXPECT_NEAR(f.Alpha(), 0.5f, 1e-4f);
  f.Tick(2);
  EXPECT_FALSE(alive);
}

TEST(RectEffect, NeverStartedStaysAsItIs) {
  FlashFixture f;
  glm::vec3 at = f.fx->transform().Position();
  f.Run(5);
  ASSERT_FALSE(f.fx->IsDestroyed());
  EXPECT_EQ(f.fx->transform().Position(), at);
  EXPECT_EQ(f.Alpha(), 1);
}

}  // namespace
