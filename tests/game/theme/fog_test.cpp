/*
 * Drives the theme's four fog bands through a headless fixture and checks where they stand after
 * whole frames. The first frame runs the theme's Start and then the first move, so a test sets
 * band positions before it and reads them after. Start derives the speed and heights from the
 * screen. From then on each frame moves both pairs, then tests whether the marked, trailing band
 * of a pair has passed 0 and must send its partner behind it.
 */
#include <gtest/gtest.h>

#include "theme_fixture.h"
#include "theme_test_access.h"

namespace {

TEST(Fog, SpeedIsTheScreenWidthInTenthsByWholeDivision) {
  // The division is done on whole numbers before the float is made: 1085 / 10 gives 108, not
  // 108.5, and a width of 9 gives a speed of 0.
  for (const auto& [width, speed] : {std::pair{1080, 108.0f}, {1085, 108.0f}, {1536, 153.0f}, {9, 0.0f}}) {
    ThemeFixture f({width, 1920});
    f.Frames(1);
    EXPECT_EQ(ThemeTestAccess::FogSpeed(*f.theme), speed) << width;
  }
}

// The heights follow t = (width / height - 0.46) / 0.29, held at 0 from below: top is 240 + 160t,
// bottom is -500t. For 1080 by 1920, t is 0.1025 / 0.29 = 0.353, giving 296.55 and -176.72.
TEST(Fog, BandHeightsFollowTheScreenShapeWithoutAnUpperLimit) {
  const struct {
    engine::Screen screen;
    float top, bottom;
  } cases[] = {{{1080, 1920}, 296.55f, -176.72f},
               {{1536, 2048}, 400, -500},
               {{400, 1000}, 240, 0},
               {{460, 1000}, 240, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen.width);
    ThemeFixture f(c.screen);
    f.Frames(1);
    EXPECT_NEAR(f.theme->fogTop1->anchoredPosition.y, c.top, 0.01f);
    EXPECT_NEAR(f.theme->fogTop2->anchoredPosition.y, c.top, 0.01f);
    EXPECT_NEAR(f.theme->fogBottom1->anchoredPosition.y, c.bottom, 0.01f);
    EXPECT_NEAR(f.theme->fogBottom2->anchoredPosition.y, c.bottom, 0.01f);
  }
  // Here t is about 3.01, so the bottom lands near -1506; a t held to 1 would stop it at -500.
  ThemeFixture wide({2048, 1536});
  wide.Frames(1);
  EXPECT_NEAR(wide.theme->fogTop1->anchoredPosition.y, 240 + 160 * (2048.0f / 1536 - 0.46f) / 0.29f, 0.01f);
  EXPECT_LT(wide.theme->fogBottom1->anchoredPosition.y, -1500) << "far below -500: no upper limit";
}

TEST(Fog, TopBandsDriftRightAndBottomBandsLeftByTheSameAmount) {
  ThemeFixture f({1080, 1920}, 0.5);
  f.Frames(1);
  const float top1 = f.theme->fogTop1->anchoredPosition.x, bottom1 = f.theme->fogBottom1->anchoredPosition.x;
  f.Frames(1);
  // 108 units a second for half a second is 54. The start is read after the first frame because
  // that frame already contains a move.
  EXPECT_FLOAT_EQ(f.theme->fogTop1->anchoredPosition.x - top1, 54);
  EXPECT_FLOAT_EQ(bottom1 - f.theme->fogBottom1->anchoredPosition.x, 54);
}

// The trailing band leaps its partner behind it once it passes 0, never at exactly 0.
TEST(Fog, PairsLeapfrogOnceTheTrailingBandPassesZero) {
  ThemeFixture f({1080, 1920}, 0.5);  // 54 units a frame
  f.theme->fogTop2->anchoredPosition.x = -108;
  f.theme->fogTop1->anchoredPosition.x = 2892;
  f.theme->fogBottom2->anchoredPosition.x = 108;
  f.theme->fogBottom1->anchoredPosition.x = -3892;
  f.Frames(1);  // Start, then the first move: -54 and 54
  f.Frames(1);  // exactly 0: no leap
  EXPECT_EQ(f.theme->fogTop2->anchoredPosition.x, 0);
  EXPECT_EQ(f.theme->fogTop1->anchoredPosition.x, 3000);
  EXPECT_EQ(ThemeTestAccess::TopToJump(*f.theme), f.theme->fogTop2.Get());
  EXPECT_EQ(f.theme->fogBottom2->anchoredPosition.x, 0);
  EXPECT_EQ(ThemeTestAccess::BottomToJump(*f.theme), f.theme->fogBottom2.Get());
  f.Frames(1);  // past 0: the leading band leaps behind
  EXPECT_EQ(f.theme->fogTop2->anchoredPosition.x, 54);
  EXPECT_EQ(f.theme->fogTop1->anchoredPosition.x, 54 - 3000);
  EXPECT_EQ(ThemeTestAccess::TopToJump(*f.theme), f.theme->fogTop1.Get());
  EXPECT_EQ(f.theme->fogBottom2->anchoredPosition.x, -54);
  EXPECT_EQ(f.theme->fogBottom1->anchoredPosition.x, -54 + 4000);
  EXPECT_EQ(ThemeTestAccess::BottomToJump(*f.theme), f.theme->fogBottom1.Get());
  // A leap rewrites x alone, so the height stays that of the pair.
  EXPECT_EQ(f.theme->fogBottom1->anchoredPosition.y, f.theme->fogBottom2->anchoredPosition.y);
}

TEST(Fog, AMarkedBandAheadOfItsPartnerPutsThePairInOrderInTheFirstFrame) {
  ThemeFixture f({1080, 1920}, 0.02);
  f.theme->fogTop2->anchoredPosition.x = 500;   // marked, yet ahead on the right
  f.theme->fogTop1->anchoredPosition.x = -200;
  f.theme->fogBottom2->anchoredPosition.x = -300;  // marked, yet ahead on the left
  f.theme->fogBottom1->anchoredPosition.x = 100;
  f.Frames(1);
  const float d = 108 * 0.02f;
  // The marked band at 500 is past 0 after its move of 2.16, so its partner goes 3000 behind it,
  // to -2497.84, and takes over the mark.
  EXPECT_FLOAT_EQ(f.theme->fogTop1->anchoredPosition.x, 500 + d - 3000);
  EXPECT_FLOAT_EQ(f.theme->fogBottom1->anchoredPosition.x, -300 - d + 4000);
  for (int i = 0; i < 600; ++i) {
    f.Frames(1);
    // Ordered from then on: the trailing band is behind its partner by exactly the leap.
    const engine::RectTransform* top = ThemeTestAccess::TopToJump(*f.theme);
    const engine::RectTransform* leadTop = top == f.theme->fogTop1.Get() ? f.theme->fogTop2.Get() : f.theme->fogTop1.Get();
    // The slack covers rounding, as both positions are summed up frame by frame.
    ASSERT_NEAR(leadTop->anchoredPosition.x - top->anchoredPosition.x, 3000, 0.05f);
    ASSERT_LE(top->anchoredPosition.x, 0);
  }
}

// The leap depends on where the marked band stands, not on whether it moved: at 10 it is past 0
// even with a step of 0.
TEST(Fog, AFrameWithoutTimeMovesNothingButStillLeaps) {
  ThemeFixture f({1080, 1920}, 0);
  f.theme->fogTop2->anchoredPosition.x = 10;
  f.Frames(1);
  EXPECT_EQ(f.theme->fogTop2->anchoredPosition.x, 10);
  EXPECT_EQ(f.theme->fogTop1->anchoredPosition.x, 10 - 3000);
}

TEST(Fog, SymbolsAreHiddenBeforeTheFirstFrameKeepingTheirColour) {
  ThemeFixture f;
  f.Frames(1);
  for (const auto& symbol : f.theme->symbols) {
    // The fixture gives the symbols an alpha of 1, so the 0 here comes from the theme.
    EXPECT_EQ(symbol->color, (engine::Color{0.7f, 0.8f, 0.9f, 0}));
  }
}

}  // namespace
