/*
 * Checks one level-selector block: its colours by style, its cleared and locked looks, its answer
 * to a press, and its ripples, grass pulse and birds. ButtonBench builds the block by hand in a
 * scene of its own and loads it, after which a test either calls the button directly or sends
 * touches through the harness. Results are read back from the parts the bench wired in, such as
 * strip colours, model scale, sound peak and child effects. Each bench has its own engine, so
 * cases that must not influence each other build a new one.
 */
#include "game/frontend/level_button.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/orientation.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "game/art/ui_sprites.h"
#include "game/board/piece_kit.h"
#include "game/effects/popper.h"
#include "game/effects/rect_effect.h"
#include "support/front_harness.h"
#include "game/scenes/front_kit.h"
#include "game/scenes/scene_parts.h"

namespace {

using engine::Color;

// None of the colours in STYLE_CASES equals these, so a strip that was left alone can't pass for a
// recoloured one. The grass alpha of 0.4 also differs from the 1 that a six-digit colour brings,
// which shows whether a recolour kept it.
constexpr Color SIDE{0.1f, 0.2f, 0.3f, 1};
constexpr Color GRASS{0.4f, 0.5f, 0.6f, 0.4f};
constexpr Color TOP{0.7f, 0.7f, 0.7f, 1};

// The parse result is dereferenced without a check, so the text must be a valid colour.
Color Hex(const char* text) { return *engine::ParseHtmlColor(text); }

// One block under a camera looking down on it, built by hand with every part the button uses;
// `covered` lays a UI button over the block's place on screen.
struct ButtonBench {
  explicit ButtonBench(int style = 0, bool covered = false) : h(FrontOptions().ProbeSound()) {
    // The builder keeps `this`, so a bench must stay where it was made. Loading waits for the
    // constructor's body because Build sets `button`, whose own initialiser has to have run by
    // then.
    h.engine().RegisterScene("Bench", [this, style, covered](engine::Scene& s) { Build(s, style, covered); });
    h.game.LoadScene("Bench");
    h.Peak();
  }

  void Build(engine::Scene& s, int style, bool covered) {
    FrontKit::MainCamera(s, {0, 0.5f, 0}, 60, 4, Color{});
    engine::GameObject& root = s.CreateObject("Block");
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.size = {2, 1, 2};
    box.center = {0, 0.5f, 0};
    auto& b = root.AddComponent<LevelButton>();
    engine::GameObject& model = ScenePart::Child(s, root, "Model");
    auto& popper = root.AddComponent<Popper>();
    // The pop scales the model and not the root, which carries the collider. ModelScale reads this
    // same child, so 1 means at rest and 0.5 means a pop has just begun.
    popper.target = &model;
    popper.scaleStart = 0.5f;
    // The order of the strips matters: the style tests expect 0 and 3 to take the outer shade, 1
    // and 2 the inner one.
    for (int i = 0; i < LevelButton::SIDE_COUNT; ++i) {
      auto& side = ScenePart::Child(s, model, "Side").AddComponent<engine::MeshRenderer>();
      side.color = SIDE;
      b.sides.emplace_back(&side);
      auto& grass = ScenePart::Child(s, model, "Grass").AddComponent<engine::MeshRenderer>();
      grass.color = GRASS;
      b.sideGrasses.emplace_back(&grass);
    }
    auto& top = ScenePart::Child(s, model, "Top").AddComponent<engine::MeshRenderer>();
    top.color = TOP;
    b.topGrass = &top;
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& symbol = ScenePart::Child(s, model, "Symbol");
      // The sprite stays unset here, so a style that assigns no symbol can be recognised by a null
      // sprite.
      symbol.AddComponent<engine::SpriteRenderer>();
      symbol.SetActive(false);
      b.symbols.emplace_back(&symbol);
    }
    engine::GameObject& tree = ScenePart::Child(s, model, "Tree");
    tree.SetActive(false);
    b.largeTree = &tree;
    b.flock = &FrontKit::Flock(s, &root, "Flock", FrontKit::Birds(1), {});
    b.rectEffectTemplate = PieceKit::RectFlash();
    b.symbolIce = art::RegionSymbolSprite(art::Region::Ice);
    b.symbolEarth = art::RegionSymbolSprite(art::Region::Earth);
    b.symbolTree = art::RegionSymbolSprite(art::Region::Tree);
    b.symbolMind = art::RegionSymbolSprite(art::Region::Mind);
    b.levelNum = 7;
    // The style has to be in place while the scene is built, because the button applies it by
    // itself on loading; the tests read the colours without asking for them.
    b.styleOverride = style;
    engine::GameObject& canvas = ScenePart::Canvas(s, "Canvas", 0);
    engine::Text& caption = ScenePart::Label(s, canvas, "Caption", "", {0, 0}, {100, 100}, {100, 100}, 40);
    b.textLevel = &caption;
    engine::GameObject& lock = ScenePart::Child(s, canvas, "Lock");
    ScenePart::Rect(lock, {0, 0}, {300, 100}, {80, 80});
    b.imageLock = &lock.AddComponent<engine::Image>();
    lock.SetActive(false);
    if (covered) {
      ScenePart::IconButton(s, canvas, "Cover", art::Icon::Close, {0.5f, 0.5f}, {0, 0}, 300, [this] { ++coverClicks; });
    }
    button = &b;
  }

  LevelButton& B() { return *button; }
  engine::MeshRenderer& Side(int i) { return *B().sides[static_cast<std::size_t>(i)]; }
  engine::MeshRenderer& Grass(int i) { return *B().sideGrasses[static_cast<std::size_t>(i)]; }
  // This is the centre of the collider box, which spans 0 to 1 in height, so a touch here lands on
  // the block.
  glm::vec2 BlockOnScreen() { return h.game.ScreenPointOf(glm::vec3(0, 0.5f, 0)); }
  float ModelScale() { return B().gameObject().FindChild("Model")->transform().localScale.x; }
  int Routines() { return static_cast<int>(h.engine().routines().Count()); }

  FrontHarness h;
  engine::Ref<LevelButton> button;
  int coverClicks = 0;
};

struct StyleCase {
  int style;
  const char* outer;
  const char* inner;
  const char* grassOuter;
  const char* grassInner;
  const char* cleared;
  // A pointer to member, since the sprites exist only once a bench is built; `b.*c.symbol` then
  // picks the sprite from that bench's button.
  engine::SpritePtr LevelButton::*symbol;
};

const StyleCase STYLE_CASES[] = {
    {2, "#86A8A7", "#B3D1D1", "#A1D1D0", "#BBE2E2", "#98C2C3", &LevelButton::symbolIce},
    {3, "#D1AAA1", "#D7C5B1", "#ECC5BC", "#E7D9C8", "#E3AD9F", &LevelButton::symbolEarth},
    {4, "#8CA886", "#ADBEA6", "#A8D29F", "#CFE7CA", "#87B383", &LevelButton::symbolTree},
    {5, "#A886A8", "#CDB7CA", "#C1A7C3", "#E7D5E7", "#B38FC6", &LevelButton::symbolMind},
};

TEST(LevelButtonStyle, EachStyleRecoloursSidesGrassesAndSymbolsKeepingTheGrassAlpha) {
  for (const StyleCase& c : STYLE_CASES) {
    SCOPED_TRACE(c.style);
    ButtonBench bench(c.style);
    LevelButton& b = bench.B();
    EXPECT_EQ(b.textLevel->text, "7");
    for (int i : {0, 3}) {
      EXPECT_EQ(bench.Side(i).color, Hex(c.outer));
      EXPECT_EQ(bench.Grass(i).color, Hex(c.grassOuter).WithAlpha(GRASS.a));
    }
    for (int i : {1, 2}) {
      EXPECT_EQ(bench.Side(i).color, Hex(c.inner));
      EXPECT_EQ(bench.Grass(i).color, Hex(c.grassInner).WithAlpha(GRASS.a));
    }
    for (const auto& symbol : b.symbols) {
      EXPECT_EQ(symbol->GetComponent<engine::SpriteRenderer>()->sprite, b.*c.symbol);
    }
    EXPECT_EQ(b.topGrass->color, TOP) << "the top changes only when the level is cleared";
    // Clearing comes after the check above, as it repaints the top and would hide a style that had
    // touched it too early.
    b.SetCompleted();
    EXPECT_EQ(b.topGrass->color, Hex(c.cleared));
  }
}

TEST(LevelButtonStyle, OtherValuesKeepTheScenesColoursAndClearToTheDefaultGreen) {
  // Values on both sides of the styled range 2 to 5, and a negative one, must all fall through to
  // the scene's own colours.
  for (int style : {0, 1, 6, -2}) {
    SCOPED_TRACE(style);
    ButtonBench bench(style);
    for (int i = 0; i < LevelButton::SIDE_COUNT; ++i) {
      EXPECT_EQ(bench.Side(i).color, SIDE);
      EXPECT_EQ(bench.Grass(i).color, GRASS);
    }
    EXPECT_EQ(bench.B().symbols[0]->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
    bench.B().SetCompleted();
    EXPECT_EQ(bench.B().topGrass->color, Hex("#A4C163"));
  }
}

TEST(LevelButtonStyle, ClearedGrassStaysOpaqueWhicheverRunsFirst) {
  ButtonBench bench(3);
  bench.B().SetCompleted();
  // The style already ran once on loading, with alpha 0.4. This second run must keep the alpha it
  // finds on the strip, now 1 from SetCompleted, and not bring the 0.4 back.
  bench.B().CheckStyleOverride();
  for (int i = 0; i < LevelButton::SIDE_COUNT; ++i) EXPECT_FLOAT_EQ(bench.Grass(i).color.a, 1);
}

TEST(LevelButton, ClearedShowsSymbolsAndTheTreeAtOneOfSixHeadings) {
  ButtonBench bench;
  LevelButton& b = bench.B();
  std::set<int> headings;
  // The heading is drawn anew on each call, so many calls are needed for all six to turn up; the
  // exact set also rules out a seventh.
  for (int i = 0; i < 40; ++i) {
    b.SetCompleted();
    const glm::vec3 euler = engine::ToEuler(b.largeTree->transform().Rotation());
    // Euler angles may come back negative and slightly off a whole degree: -136 becomes 224, and
    // rounding lets the set compare exactly.
    headings.insert(static_cast<int>(std::lround(euler.y < 0 ? euler.y + 360 : euler.y)));
  }
  EXPECT_TRUE(b.largeTree->ActiveSelf());
  for (const auto& symbol : b.symbols) EXPECT_TRUE(symbol->ActiveSelf());
  EXPECT_EQ(headings, (std::set<int>{0, 22, 46, 70, 82, 224}));
}

TEST(LevelButton, LockShowsOnlyWhileLocked) {
  ButtonBench bench;
  bench.B().Locked();
  EXPECT_TRUE(bench.B().IsLocked());
  EXPECT_TRUE(bench.B().imageLock->gameObject().ActiveSelf());
  bench.B().Unlocked();
  EXPECT_FALSE(bench.B().IsLocked());
  EXPECT_FALSE(bench.B().imageLock->gameObject().ActiveSelf());
}

struct PressCase {
  const char* what;
  bool locked;
  bool withCallback;
  bool calls;
  // The expected peak, which tells the two sounds apart: a press that calls back plays the louder
  // or softer magic sound's level, any other the plain button's.
  float sound;
};

TEST(LevelButtonPress, PopsAlwaysAndCallsBackOnlyWhenUnlockedWithACallback) {
  const PressCase cases[] = {
      {"unlocked", false, true, true, FrontHarness::MAGIC2_LEVEL},
      {"locked", true, true, false, FrontHarness::BUTTON_LEVEL},
      {"unlocked without callback", false, false, false, FrontHarness::BUTTON_LEVEL},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.what);
    ButtonBench bench;
    LevelButton* pressed = nullptr;
    if (c.withCallback) bench.B().RegisterCallback([&](LevelButton& b) { pressed = &b; });
    if (c.locked) bench.B().Locked();
    // A press held for a single frame, so the scale is read at the pop's starting value, before it
    // grows back.
    bench.h.game.Down(bench.BlockOnScreen());
    bench.h.game.Frames(1);
    EXPECT_FLOAT_EQ(bench.ModelScale(), 0.5f) << "the pop starts";
    EXPECT_NEAR(bench.h.Peak(), c.sound, 1e-5f);
    EXPECT_EQ(pressed, c.calls ? &bench.B() : nullptr);
  }
}

TEST(LevelButtonPress, APressBesideTheBlockDoesNothing) {
  ButtonBench bench;
  int calls = 0;
  bench.B().RegisterCallback([&](LevelButton&) { ++calls; });
  bench.h.game.Tap({40, 40});
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(bench.ModelScale(), 1);
  EXPECT_FLOAT_EQ(bench.h.Peak(), 0);
}

TEST(LevelButtonPress, APressTheInterfaceTakesNeverReachesTheBlockBehindIt) {
  ButtonBench bench(0, /*covered=*/true);
  int calls = 0;
  bench.B().RegisterCallback([&](LevelButton&) { ++calls; });
  bench.h.game.Tap(bench.BlockOnScreen());
  // The click on the cover proves that the tap landed there, so the zero calls below can't come
  // from a tap that missed.
  EXPECT_EQ(bench.coverClicks, 1);
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(bench.ModelScale(), 1) << "no pop either";
}

TEST(LevelButtonEffects, RipplesRiseGreyFromTheOpenBlockAndItsGrassPulses) {
  ButtonBench bench;
  bench.B().DisplayEffect();
  // The first pulse step runs at once: one value walks across the four strips.
  for (int i = 0; i < LevelButton::SIDE_COUNT; ++i) {
    // The value goes up by 0.01 per strip, giving 0.01, 0.02, 0.03 and 0.04. It starts from zero
    // and not from the scene's 0.4, and each full step moves a strip by 0.04.
    EXPECT_NEAR(bench.Grass(i).color.a, 0.01f * static_cast<float>(i + 1), 1e-6f);
  }
  EXPECT_EQ(bench.Grass(0).color.r, GRASS.r) << "only alpha pulses";
  bench.h.game.Seconds(0.42);
  auto ripples = bench.h.scene().FindAll<RectEffect>(&bench.B().gameObject());
  ASSERT_EQ(ripples.size(), 1u);
  engine::GameObject& ripple = ripples[0]->gameObject();
  EXPECT_FLOAT_EQ(ripple.transform().localScale.x, LevelButton::RIPPLE_SCALE);
  EXPECT_GT(ripple.transform().localPosition.y, LevelButton::RIPPLE_HEIGHT) << "it floats up";
  EXPECT_EQ(ripples[0]->spriteRenderer->color.r, 0.5f);
  // About 1.52 s have now passed. Ripples began at 0.4, 0.8 and 1.2 s; the first ended at 1.4 s
  // and the next is due at 1.6 s, which leaves two.
  bench.h.game.Seconds(1.1);
  EXPECT_EQ(bench.h.scene().FindAll<RectEffect>(&bench.B().gameObject()).size(), 2u)
      << "one every 0.4 s, each gone a second after it started";
}

TEST(LevelButtonEffects, TheGrassPulseTurnsAtEitherEndWithoutClamping) {
  ButtonBench bench;
  bench.B().DisplayEffect();
  float highest = 0;
  float lowest = 1;
  bool rose = false;
  for (int step = 0; step < 60; ++step) {
    bench.h.game.Frames(2);  // 1/30 s: at least one 0.02 s step each time
    const float a = bench.Grass(3).color.a;
    highest = std::max(highest, a);
    // The low point counts only once the pulse has been near the top; otherwise the small alphas
    // of the first rise would pass for a descent.
    if (highest > 0.9f) {
      rose = true;
      lowest = std::min(lowest, a);
    }
  }
  EXPECT_TRUE(rose);
  // The pulse may run past 1 before it turns, but by less than one step of 0.04.
  EXPECT_LT(highest, 1.0f + 0.04f);
  EXPECT_LT(lowest, 0.5f) << "it came back down";
}

TEST(LevelButtonEffects, NothingStartsOrRenewsWhileTheButtonIsHidden) {
  ButtonBench bench;
  bench.B().gameObject().SetActive(false);
  const int before = bench.Routines();
  bench.B().DisplayEffect();
  bench.B().ResetFlock();
  EXPECT_EQ(bench.Routines(), before);
  // A visible block gets at least one bird from ResetFlock, so zero shows that the call did
  // nothing.
  EXPECT_EQ(bench.B().flock->BirdCount(), 0);
}

TEST(LevelButtonEffects, ResetFlockGivesOneToThreeBirds) {
  ButtonBench bench;
  std::set<int> counts;
  for (int i = 0; i < 60; ++i) {
    bench.B().ResetFlock();
    counts.insert(bench.B().flock->BirdCount());
  }
  // Equality checks both ways: each count from 1 to 3 turns up, and no other does.
  EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
}

}  // namespace
