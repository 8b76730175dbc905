/*
 * Checks that nothing on the level selector covers what the player must read or tap, by turning
 * drawn things into rectangles in screen pixels and comparing them. Selector loads the scene for
 * one screen size and saved progress; its measuring methods project mesh vertices, block corners
 * and sprite texels through the camera, or lay text out again at the canvas scale. Bounds gathers
 * the projected points, and Overlap and Inside judge the results. One test walks through the
 * pages, the other follows the open level's ripples frame by frame.
 */
#include "game/scenes/level_selector_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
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

  FrontHarness h;
  std::optional<Rect> treeOutline;
};

// Clear space kept around a level's number, in widths of its block.
constexpr float CLEAR_SPACE = 0.05f;

struct ScreenCase {
  int width;
  int height;
};
constexpr ScreenCase SCREENS[] = {{540, 960}, {768, 1024}, {1080, 1920}};

// Fresh progress, part way (with levels past the last playable one cleared) and all cleared.
constexpr int PROGRESS[] = {1, 32, Constant::MAX_POSSIBLE_LV + 1};

TEST(LevelSelectorLayout, NumbersStayReadableAndBlocksClearOfTheControlsOnEveryPageInEveryState) {
  for (const ScreenCase screen : SCREENS) {
    for (const int progress : PROGRESS) {
      Selector s(screen.width, screen.height, progress);
      // The selector may open on a later page, so this steps back to page 0 first; the loop below
      // then taps next once before each page but the first.
      for (int page = s.Manager().CurrentPageIndex(); page > 0; --page) s.h.game.TapUI(Scene::BUTTON_PREVIOUS);
      for (int page = 0; page < Scene::PAGE_COUNT; ++page) {
        if (page > 0) s.h.game.TapUI(Scene::BUTTON_NEXT);
        const std::vector<LevelButton*> shown = s.ShownButtons();
        // With no buttons shown, the loops below would pass without checking anything.
        ASSERT_FALSE(shown.empty());
        // Gathered for the whole page before any number is checked, because a tree on one block
        // can reach a neighbour's number or symbol.
        std::vector<Rect> trees;
        for (LevelButton* b : shown) {
          if (b->largeTree->ActiveInHierarchy()) trees.push_back(s.TreeAnyWay(*b->largeTree));
        }
        const std::vector<Rect> captions = s.Captions();
        for (const Rect& tree : trees) {
          for (const Rect& caption : captions) EXPECT_FALSE(Overlap(tree, caption)) << "a tree reaches the page's caption";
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
          // A block 100 pixels wide asks for 5 pixels on all four sides; its width sets the
          // vertical margin too.
          const Rect number{ink.min - margin, ink.max + margin};
          for (const Rect& tree : trees) EXPECT_FALSE(Overlap(number, tree)) << Show(number) << " under a tree " << Show(tree);
          if (b->imageLock->gameObject().ActiveInHierarchy()) {
            const Rect lock = b->imageLock->GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_FALSE(Overlap(number, lock)) << Show(number) << " under its lock " << Show(lock);
          }
          for (const auto& symbol : b->symbols) {
            if (!symbol->ActiveInHierarchy()) continue;
            // Texels under 5 percent opacity do not count, so a tree may cover the symbol's
            // faintest fringe.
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

}  // namespace
