#include "game/scenes/level_selector_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/orientation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/camera.h"
#include "game/art/level_block_meshes.h"
#include "game/effects/rect_effect.h"
#include "game/frontend/level_button.h"
#include "game/frontend/level_selector_manager.h"
#include "game/frontend/world_anchor.h"
#include "game/play/game_manager.h"
#include "render/font_atlas.h"
#include "render/text_layout.h"
#include "support/front_harness.h"

namespace {

using Scene = LevelSelectorScene;
using engine::Rect;

// A rect that grows to hold every point added; empty until the first.
struct Bounds {
  // The limits start swapped, so the first point added replaces both: after adding (3, 4), min and
  // max are both (3, 4).
  Rect r{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
  void Add(glm::vec2 p) {
    r.min = glm::min(r.min, p);
    r.max = glm::max(r.max, p);
  }
  bool Empty() const { return r.min.x > r.max.x; }
};

// Strict comparisons let rects share an edge: x ranges 0 to 10 and 10 to 20 do not overlap. The
// swapped limits of an empty Bounds overlap nothing.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
         inner.max.y <= outer.max.y;
}

std::string Show(const Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.min.x)) + "," + std::to_string(static_cast<int>(r.min.y)) + ")-(" +
         std::to_string(static_cast<int>(r.max.x)) + "," + std::to_string(static_cast<int>(r.max.y)) + ")";
}

// The level selector at one screen size and progress, measured as the renderer would draw it.
struct Selector {
  // Progress goes in as saved preferences, for example {"max_unlocked_lv": 32}, and reaches the
  // harness before LoadScene so that the scene can start from it.
  Selector(int width, int height, int maxUnlocked)
      : h(FrontOptions().ScreenSize(width, height).Prefs(R"({"max_unlocked_lv": )" + std::to_string(maxUnlocked) + "}")) {
    h.game.LoadScene(Scene::NAME);
  }

  LevelSelectorManager& Manager() { return h.Only<LevelSelectorManager>(); }
  const engine::Camera& Camera() { return *engine::Camera::Main(h.scene()); }
  glm::vec2 OnScreen(glm::vec3 world) { return glm::vec2(Camera().WorldToScreenPoint(world, h.engine().screen())); }

  // The drawn letters, without the distance field's padding around each glyph.
  Rect Ink(const engine::Text& text) {
    const auto& rect = *text.GetComponent<engine::RectTransform>();
    const Rect box = rect.ScreenRect();
    // The box is in pixels but text is laid out in canvas units, so the box is divided by this
    // factor for the layout and the glyph corners are multiplied by it on the way back.
    const float ppu = rect.GetCanvas()->ScaleFactor(h.engine().screen());
    const render::FontAtlas& font = render::BakedFont();
    render::TextLayout layout;
    layout.Layout(font, text.text, text.fontSize, text.align, {{0, 0}, box.Size() / ppu});
    // The distance range belongs to the bake size and scales with the font: a range of 8 baked at
    // 64 pads a glyph of size 32 by 4 units.
    const float pad = font.distanceRange * text.fontSize / font.bakeSize;
    Bounds b;
    for (const auto& g : layout.Glyphs()) {
      b.Add(box.min + (g.min + pad) * ppu);
      b.Add(box.min + (g.max - pad) * ppu);
    }
    return b.r;
  }

  Rect Mesh(const engine::MeshRenderer& mesh) {
    const glm::mat4 toWorld = mesh.transform().LocalToWorld();
    Bounds b;
    for (const engine::MeshVertex& v : mesh.mesh->vertices) b.Add(OnScreen(glm::vec3(toWorld * glm::vec4(v.position, 1))));
    return b.r;
  }

  // Where the tree can stand whichever of its headings it was given. The camera is
  // orthographic, so every tree's outline is the same around the point it stands on.
  Rect TreeAnyWay(engine::GameObject& tree) {
    const glm::vec2 foot = OnScreen(tree.transform().Position());
    // Measured once per Selector, on the first tree asked for, and kept as pixel offsets from the
    // foot. Reusing it for other trees relies on the large trees sharing one mesh and scale.
    if (!treeOutline) {
      const glm::quat given = tree.transform().Rotation();
      Bounds b;
      for (float heading : LevelButton::LARGE_TREE_HEADINGS) {
        tree.transform().SetRotation(engine::FromEuler({0, heading, 0}));
        const Rect r = Mesh(*tree.GetComponent<engine::MeshRenderer>());
        b.Add(r.min - foot);
        b.Add(r.max - foot);
      }
      // Measuring turned the real object in the scene, so its own heading is put back.
      tree.transform().SetRotation(given);
      treeOutline = b.r;
    }
    return {treeOutline->min + foot, treeOutline->max + foot};
  }

  Rect Block(const LevelButton& button) {
    using Art = art::LevelBlockArt;
    const engine::Transform& t = button.transform();
    Bounds b;
    // The box stands on y = 0, centred in x and z. All eight corners are projected because the
    // view decides which of them lie outermost on screen.
    for (float x : {-Art::HALF, Art::HALF}) {
      for (float y : {0.0f, Art::HEIGHT}) {
        for (float z : {-Art::HALF, Art::HALF}) b.Add(OnScreen(t.TransformPoint({x, y, z})));
      }
    }
    return b.r;
  }

  // The part of a sprite drawn at least `alpha` opaque once its colour's alpha is applied.
  Rect Visible(const engine::SpriteRenderer& sprite, float alpha) {
    const engine::Sprite& image = *sprite.sprite;
    const glm::mat4 toWorld = sprite.transform().LocalToWorld();
    // Solves texel / 255 * colour alpha >= alpha for the texel's byte: alpha 0.05 with a colour
    // alpha of 0.5 needs 25.5, so bytes from 26 up count. The 1e-6 floor avoids dividing by zero
    // and lifts the need far above 255, so a fully faded sprite gives an empty rect.
    const float need = alpha / std::max(sprite.color.a, 1e-6f) * 255;
    Bounds texels;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.rgba[static_cast<std::size_t>((y * image.width + x) * 4 + 3)] >= need) {
          // Row 0 is the top of the image while v grows upwards, hence the flip. Each texel is
          // recorded by its top left corner only.
          texels.Add({static_cast<float>(x) / image.width, 1 - static_cast<float>(y) / image.height});
        }
      }
    }
    Bounds b;
    // Hands back the swapped limits, which Overlap never matches and the ripple test recognises by
    // min.x > max.x.
    if (texels.Empty()) return b.r;
    // Adds the last texel's own width on the right, as the next line adds its height at the
    // bottom: if only column 1 of 4 is opaque, u runs from 0.25 to 0.5.
    for (float u : {texels.r.min.x, texels.r.max.x + 1.0f / image.width}) {
      for (float v : {texels.r.min.y - 1.0f / image.height, texels.r.max.y}) {
        const glm::vec2 local = (glm::vec2(u, v) - 0.5f) * sprite.size;
        b.Add(OnScreen(glm::vec3(toWorld * glm::vec4(local, 0, 1))));
      }
    }
    return b.r;
  }

  std::vector<LevelButton*> ShownButtons() {
    std::vector<LevelButton*> shown;
    for (const auto& b : Manager().levelButtons) {
      if (b->gameObject().ActiveInHierarchy()) shown.push_back(b.Get());
    }
    return shown;
  }
  std::vector<Rect> Captions() {
    std::vector<Rect> captions;
    for (const char* name : {"TextRegion", "TextLevels"}) captions.push_back(Ink(*h.scene().Find(name)->GetComponent<engine::Text>()));
    return captions;
  }

  // The phone turned to a new screen, and one frame for the scene to follow it.
  void Turn(int width, int height) {
    h.engine().screen().width = width;
    h.engine().screen().height = height;
    h.game.Frames(1);
  }
  Rect Screen() {
    return {{0, 0}, {static_cast<float>(h.engine().screen().width), static_cast<float>(h.engine().screen().height)}};
  }
  Rect RectOf(const engine::GameObject& o) { return o.GetComponent<engine::RectTransform>()->ScreenRect(); }
  Rect RectOf(const std::string& name) { return RectOf(*h.scene().Find(name)); }
  LevelButton& Button(int level) {
    for (const auto& b : Manager().levelButtons) {
      if (b->levelNum == level) return *b;
    }
    throw std::out_of_range("no button for level " + std::to_string(level));
  }
  // A press on the block's top, in front of its number.
  void Press(const LevelButton& b) {
    h.game.Tap(OnScreen(b.transform().TransformPoint({0, art::LevelBlockArt::HEIGHT, -0.6f})));
  }

  FrontHarness h;
  std::optional<Rect> treeOutline;
};

// Clear space kept around a level's number, in widths of its block.
constexpr float CLEAR_SPACE = 0.05f;

struct ScreenCase {
  int width;
  int height;
};
// Phones held sideways: 844 x 390 and 915 x 412 CSS px and an older 16:9 one of 640 x 360, at
// three pixels each (480 to the inch).
constexpr ScreenCase SIDEWAYS[] = {{2532, 1170}, {2745, 1236}, {1920, 1080}};
constexpr ScreenCase SCREENS[] = {{540, 960}, {768, 1024}, {1080, 1920}, SIDEWAYS[0], SIDEWAYS[1], SIDEWAYS[2]};

// Fresh progress, part way (with levels past the last playable one cleared) and all cleared.
constexpr int PROGRESS[] = {1, 32, Constant::MAX_POSSIBLE_LV + 1};

TEST(LevelSelectorLayout, NumbersStayReadableAndBlocksClearOfTheControlsOnEveryPageInEveryState) {
  for (const ScreenCase screen : SCREENS) {
    for (const int progress : PROGRESS) {
      Selector s(screen.width, screen.height, progress);
      for (int page = s.Manager().CurrentPageIndex(); page > 0; --page) s.h.game.TapUI(Scene::BUTTON_PREVIOUS);
      for (int page = 0; page < Scene::PAGE_COUNT; ++page) {
        if (page > 0) s.h.game.TapUI(Scene::BUTTON_NEXT);
        const std::vector<LevelButton*> shown = s.ShownButtons();
        ASSERT_FALSE(shown.empty());
        std::vector<Rect> trees;
        for (LevelButton* b : shown) {
          if (b->largeTree->ActiveInHierarchy()) trees.push_back(s.TreeAnyWay(*b->largeTree));
        }
        const std::vector<Rect> captions = s.Captions();
        for (const Rect& tree : trees) {
          for (const Rect& caption : captions) EXPECT_FALSE(Overlap(tree, caption)) << "a tree reaches the page's caption " << Show(tree) << " " << Show(caption) << " " << screen.width << " page " << page;
        }
        std::vector<Rect> controls;
        for (const char* name : {Scene::BUTTON_HOME, Scene::BUTTON_PREVIOUS, Scene::BUTTON_NEXT}) {
          controls.push_back(s.h.scene().Find(name)->GetComponent<engine::RectTransform>()->ScreenRect());
        }
        for (LevelButton* b : shown) {
          std::vector<Rect> parts{s.Block(*b)};
          if (b->largeTree->ActiveInHierarchy()) parts.push_back(s.TreeAnyWay(*b->largeTree));
          for (const Rect& part : parts) {
            for (const Rect& control : controls) {
              EXPECT_FALSE(Overlap(part, control)) << "level " << b->levelNum << " " << Show(part) << " under a control " << Show(control);
            }
          }
        }
        for (LevelButton* b : shown) {
          SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " progress " +
                       std::to_string(progress) + " level " + std::to_string(b->levelNum));
          const Rect block = s.Block(*b);
          const Rect ink = s.Ink(*b->textLevel);
          EXPECT_TRUE(Inside(ink, block)) << "the number " << Show(ink) << " sits on its block";
          // Letters need a little clear space around them to read at a glance.
          const glm::vec2 margin(CLEAR_SPACE * block.Size().x);
          const Rect number{ink.min - margin, ink.max + margin};
          for (const Rect& tree : trees) EXPECT_FALSE(Overlap(number, tree)) << Show(number) << " under a tree " << Show(tree);
          if (b->imageLock->gameObject().ActiveInHierarchy()) {
            const Rect lock = b->imageLock->GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_FALSE(Overlap(number, lock)) << Show(number) << " under its lock " << Show(lock);
          }
          for (const auto& symbol : b->symbols) {
            if (!symbol->ActiveInHierarchy()) continue;
            const Rect rune = s.Visible(*symbol->GetComponent<engine::SpriteRenderer>(), 0.05f);
            for (const Rect& tree : trees) EXPECT_FALSE(Overlap(rune, tree)) << "a tree hides the symbol " << Show(rune) << Show(tree);
          }
        }
      }
    }
  }
}

TEST(LevelSelectorLayout, TheOpenLevelsRipplesStayOnItsOwnBlock) {
  for (const ScreenCase screen : SCREENS) {
    // The open level at the top of a page, at its foot, and one on each side of the trail.
    for (const int open : {1, 9, 20, 21, 30}) {
      SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " open " + std::to_string(open));
      Selector s(screen.width, screen.height, open);
      const std::vector<LevelButton*> shown = s.ShownButtons();
      std::vector<Rect> others = s.Captions();
      for (LevelButton* b : shown) {
        if (b->levelNum != open) others.push_back(s.Block(*b));
      }
      int seen = 0;
      for (double t = 0; t < 2; t += s.h.game.Step()) {
        s.h.game.Frames(1);
        for (RectEffect* ripple : s.h.scene().FindAll<RectEffect>()) {
          // A lower threshold than for the symbols, so a ripple is measured until it has almost
          // faded out.
          const Rect drawn = s.Visible(*ripple->spriteRenderer, 0.02f);
          if (drawn.min.x > drawn.max.x) continue;
          ++seen;
          for (const Rect& other : others) ASSERT_FALSE(Overlap(drawn, other)) << Show(drawn) << " over " << Show(other);
        }
      }
      // Keeps the test from passing when no ripple was ever visible.
      EXPECT_GT(seen, 0) << "the open level ripples";
    }
  }
}

constexpr float PHONE_DPI = 480;
constexpr float FINGERTIP_MM = 9;
constexpr float LEGIBLE_MM = 2.3f;  // 15 CSS px

float Millimetres(float pixels) { return pixels / PHONE_DPI * 25.4f; }
float Smaller(const Rect& r) { return std::min(r.Size().x, r.Size().y); }

// Sideways the trail runs across the screen, each block a step right of the one before and in
// the other row, a fingertip wide; the controls are a fingertip wide too, the captions legible,
// and nothing is off screen or over anything else.
TEST(LevelSelectorSideways, TheTrailRunsAcrossAndEveryBlockAndControlIsAFingertipWideAndClear) {
  for (const ScreenCase screen : SIDEWAYS) {
    for (const int progress : {1, 14}) {  // a page of nine blocks and one of ten
      SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " progress " + std::to_string(progress));
      Selector s(screen.width, screen.height, progress);
      std::vector<std::pair<std::string, Rect>> things;
      for (const char* name : {Scene::BUTTON_HOME, Scene::BUTTON_PREVIOUS, Scene::BUTTON_NEXT}) {
        things.emplace_back(name, s.RectOf(name));
        EXPECT_GE(Millimetres(Smaller(things.back().second)), FINGERTIP_MM) << name;
      }
      const engine::GameObject& page = *s.Manager().pages[static_cast<std::size_t>(s.Manager().CurrentPageIndex())];
      for (const char* name : {"TextRegion", "TextLevels"}) {
        const engine::GameObject& caption = *page.FindChild(std::string("PageCanvas/") + name);
        const float scale = caption.GetComponent<engine::RectTransform>()->GetCanvas()->ScaleFactor(s.h.engine().screen());
        EXPECT_GE(Millimetres(caption.GetComponent<engine::Text>()->fontSize * scale), LEGIBLE_MM) << name;
        things.emplace_back(name, s.Ink(*caption.GetComponent<engine::Text>()));
      }
      Bounds dots;
      for (int i = 0; i < Scene::PAGE_COUNT; ++i) {
        const Rect dot = s.RectOf(*page.FindChild("PageCanvas/Dot" + std::to_string(i)));
        dots.Add(dot.min);
        dots.Add(dot.max);
      }
      things.emplace_back("the page dots", dots.r);
      const std::vector<LevelButton*> shown = s.ShownButtons();
      ASSERT_GE(shown.size(), 9u);
      for (std::size_t i = 0; i < shown.size(); ++i) {
        const LevelButton& b = *shown[i];
        const Rect block = s.Block(b);
        EXPECT_GE(Millimetres(block.Size().x), FINGERTIP_MM) << b.levelNum;
        if (i > 0) {
          const Rect before = s.Block(*shown[i - 1]);
          EXPECT_GT(block.Center().x, before.Center().x) << b.levelNum << " a step right";
          EXPECT_EQ(block.Center().y < before.Center().y, i % 2 == 1) << b.levelNum << " in the other row";
        }
        // What belongs to the block follows it: its number, its lock, its birds' home.
        EXPECT_TRUE(block.Contains(s.RectOf(b.textLevel->gameObject()).Center())) << b.levelNum;
        if (b.IsLocked()) {
          EXPECT_TRUE(block.Contains(s.RectOf(b.imageLock->gameObject()).Center())) << b.levelNum;
        }
        const glm::vec3 at = b.transform().Position();
        EXPECT_NEAR(b.flock->home.centre.x, at.x, 1e-4f) << b.levelNum;
        EXPECT_NEAR(b.flock->home.centre.z, at.z, 1e-4f) << b.levelNum;
        things.emplace_back("level " + std::to_string(b.levelNum), block);
      }
      for (std::size_t i = 0; i < things.size(); ++i) {
        EXPECT_TRUE(Inside(things[i].second, s.Screen())) << things[i].first << " " << Show(things[i].second);
        for (std::size_t j = i + 1; j < things.size(); ++j) {
          EXPECT_FALSE(Overlap(things[i].second, things[j].second))
              << things[i].first << " " << Show(things[i].second) << " over " << things[j].first << " " << Show(things[j].second);
        }
      }
    }
  }
}

// The panels over the page keep their buttons a fingertip wide, inside the panel and clear of
// its lines, and a touch on them works.
TEST(LevelSelectorSideways, ThePanelsButtonsAreAFingertipWideAndWork) {
  for (const ScreenCase screen : SIDEWAYS) {
    SCOPED_TRACE(screen.width);
    Selector s(screen.width, screen.height, 32);
    LevelSelectorManager::showRatePanel = true;
    s.h.game.LoadScene(Scene::NAME);
    s.h.game.Seconds(0.5);
    s.Press(s.Button(31));
    ASSERT_TRUE(s.h.IsShown(Scene::PANEL_COMING_SOON));
    ASSERT_TRUE(s.h.IsShown(Scene::RATE_PANEL));
    const struct {
      const char* panel;
      std::vector<const char*> buttons;
    } panels[] = {{Scene::RATE_PANEL, {Scene::BUTTON_CLOSE_RATE, Scene::BUTTON_CONFIRM_RATE}},
                  {Scene::PANEL_COMING_SOON, {Scene::BUTTON_CLOSE_COMING_SOON}}};
    for (const auto& p : panels) {
      const engine::GameObject& panel = *s.h.scene().Find(p.panel);
      const Rect outline = s.RectOf(panel);
      EXPECT_TRUE(Inside(outline, s.Screen())) << p.panel;
      std::vector<Rect> parts;
      for (const char* line : {"TextTitle", "TextBody"}) {
        parts.push_back(s.Ink(*panel.FindChild(line)->GetComponent<engine::Text>()));
        EXPECT_TRUE(Inside(parts.back(), outline)) << p.panel << " " << line;
      }
      for (const char* name : p.buttons) {
        const Rect r = s.RectOf(name);
        EXPECT_GE(Millimetres(Smaller(r)), FINGERTIP_MM) << name;
        EXPECT_TRUE(Inside(r, outline)) << name;
        for (const Rect& part : parts) EXPECT_FALSE(Overlap(r, part)) << name << " " << Show(r) << " over " << Show(part);
        parts.push_back(r);
      }
    }
    s.h.game.Tap(s.RectOf(Scene::BUTTON_CLOSE_COMING_SOON).Center());
    EXPECT_FALSE(s.h.IsShown(Scene::PANEL_COMING_SOON));
    s.h.game.Tap(s.RectOf(Scene::BUTTON_CLOSE_RATE).Center());
    EXPECT_FALSE(s.h.IsShown(Scene::RATE_PANEL));
  }
}

// Sideways, touches play the selector as upright: the arrows turn the page, a block starts its
// level, home leads to the lobby.
TEST(LevelSelectorSideways, TouchesTurnThePagesAndStartALevel) {
  Selector s(SIDEWAYS[0].width, SIDEWAYS[0].height, 14);
  s.h.game.Seconds(0.5);
  s.h.game.Tap(s.RectOf(Scene::BUTTON_NEXT).Center());
  EXPECT_EQ(s.Manager().CurrentPageIndex(), 2);
  s.h.game.Tap(s.RectOf(Scene::BUTTON_PREVIOUS).Center());
  s.h.game.Tap(s.RectOf(Scene::BUTTON_PREVIOUS).Center());
  EXPECT_EQ(s.Manager().CurrentPageIndex(), 0);
  s.Press(s.Button(7));
  EXPECT_EQ(GameManager::levelNum, 7);
  s.h.game.Tap(s.RectOf(Scene::BUTTON_HOME).Center());
  s.h.game.Seconds(1.5);
  EXPECT_EQ(s.h.engine().ActiveSceneName(), "Lobby");
}

// Every placement the screen's shape decides: each interface element's place and font, each
// canvas's reference, each block's place and its birds' home, the camera.
std::vector<std::string> Placements(const engine::Scene& scene) {
  std::vector<std::string> out;
  const auto walk = [&out](const auto& self, const engine::GameObject& o) -> void {
    std::ostringstream line;
    line.precision(9);
    line << o.name;
    if (const auto* rect = o.GetComponent<engine::RectTransform>()) {
      line << " rect " << rect->anchorMin.x << " " << rect->anchorMin.y << " " << rect->anchorMax.x << " "
           << rect->anchorMax.y << " " << rect->pivot.x << " " << rect->pivot.y << " " << rect->sizeDelta.x << " "
           << rect->sizeDelta.y;
      // A number or lock stands where its block shows, written while its page shows.
      if (!o.GetComponent<WorldAnchor>()) line << " at " << rect->anchoredPosition.x << " " << rect->anchoredPosition.y;
    }
    if (const auto* text = o.GetComponent<engine::Text>()) line << " font " << text->fontSize;
    if (const auto* canvas = o.GetComponent<engine::Canvas>()) {
      line << " reference " << canvas->referenceResolution.x << " " << canvas->referenceResolution.y;
    }
    if (const auto* button = o.GetComponent<LevelButton>()) {
      const glm::vec3 p = o.transform().localPosition;
      const glm::vec3 sky = button->flock->home.centre;
      line << " at " << p.x << " " << p.y << " " << p.z << " sky " << sky.x << " " << sky.y << " " << sky.z;
    }
    if (const auto* camera = o.GetComponent<engine::Camera>()) {
      const glm::vec3 p = o.transform().Position();
      line << " camera " << p.x << " " << p.y << " " << p.z << " size " << camera->orthographicSize;
    }
    out.push_back(line.str());
    for (const engine::GameObject* child : o.Children()) {
      if (!child->GetComponent<RectEffect>()) self(self, *child);  // ripples come and go
    }
  };
  for (const engine::GameObject* root : scene.Roots()) walk(walk, *root);
  return out;
}

// Turned any number of times, upright is laid out exactly as a selector that never turned, and
// what the player was doing stays: the page, the keyboard's focus, an open panel.
TEST(LevelSelectorSideways, TurningBackUprightRestoresTheUprightLayoutAndKeepsTheState) {
  constexpr ScreenCase UPRIGHT{1170, 2532};
  // One harness at a time: the lasting sound manager of a second would give way to the first's.
  std::vector<std::string> upright;
  {
    Selector never(UPRIGHT.width, UPRIGHT.height, 32);
    upright = Placements(never.h.scene());
  }
  {
    Selector turned(UPRIGHT.width, UPRIGHT.height, 32);
    turned.h.game.Seconds(0.5);
    turned.h.game.Key({engine::Key::Down, false});  // the focus on level 33
    turned.Press(turned.Button(31));                // the coming-soon panel
    ASSERT_TRUE(turned.h.IsShown(Scene::PANEL_COMING_SOON));
    for (int turn = 0; turn < 3; ++turn) {
      const ScreenCase sideways = SIDEWAYS[turn % 2];
      turned.Turn(sideways.width, sideways.height);
      EXPECT_NE(Placements(turned.h.scene()), upright) << "turn " << turn;
      turned.Turn(UPRIGHT.width, UPRIGHT.height);
      EXPECT_EQ(turned.Manager().CurrentPageIndex(), 3);
      EXPECT_EQ(turned.Manager().FocusedLevel(), 33);
      EXPECT_TRUE(turned.h.IsShown(Scene::PANEL_COMING_SOON));
    }
    EXPECT_EQ(Placements(turned.h.scene()), upright);
  }
  // A selector that starts sideways goes upright to the places the scene built.
  Selector started(SIDEWAYS[1].width, SIDEWAYS[1].height, 32);
  started.Turn(UPRIGHT.width, UPRIGHT.height);
  EXPECT_EQ(Placements(started.h.scene()), upright);
}

}  // namespace
