/*
 * Draws small scenes through the GL renderer into an offscreen target and checks the pixels read
 * back and the renderer's counters. The fixture owns the context, target, renderer and engine;
 * helpers fill the engine's current scene, then Frame ticks the engine and copies the picture into
 * pixels_, which At and AtWorld sample. A sample therefore shows the last Frame, not changes made
 * to the scene since. Later tests follow GPU copies of sprites and meshes instead: uploaded when a
 * scene loads, kept while it is live, dropped afterwards and remade on request.
 */
#include "render/gl_renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include <glm/gtc/quaternion.hpp>

#include "engine/engine_options.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_components.h"
#include "engine/view/camera.h"
#include "engine/view/render_components.h"
#include "platform/sdl/offscreen_context.h"
#include "render/detail/resource_cache.h"
#include "render/offscreen_target.h"

namespace {

using Pixel = std::array<int, 4>;

// Blue is the strongest channel, 204 of 255, so the shadow tests measure darkening on channel 2,
// where there is the most room to fall.
constexpr engine::Color BACKGROUND{0.2f, 0.3f, 0.8f, 1};
// Keep the two sizes equal: AtWorld maps 10 world units onto both axes, which holds only for a
// square picture.
constexpr int WIDTH = 200;
constexpr int HEIGHT = 200;

// Builds a box centred on the origin with four vertices of its own per face, so each face keeps a
// flat normal: 24 vertices, 36 indices, 12 triangles. The triangle counts in the tests below rely
// on that 12.
engine::MeshPtr Box(glm::vec3 size) {
  auto mesh = std::make_shared<engine::Mesh>();
  glm::vec3 h = size * 0.5f;
  const glm::vec3 normals[6] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    // u may be any axis not parallel to n, or the cross product would be zero. With v = n x u, u x
    // v gives n back, so the corners run counter-clockwise seen from outside the box.
    glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    glm::vec3 v = glm::cross(n, u);
    auto base = static_cast<std::uint32_t>(mesh->vertices.size());
    for (auto [a, b] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
      // n + u * a + v * b is a corner of the cube from -1 to 1, and h scales it to the half size.
      // For size {4, 1, 4} the top face's corners lie at x = ±2, y = 0.5, z = ±2.
      mesh->vertices.push_back({(n + u * a + v * b) * h, n, glm::vec4(1)});
    }
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  }
  return mesh;
}

// Each call makes a new Sprite, even for the same colour. Tests that expect one shared texture
// must pass the same pointer around.
engine::SpritePtr Solid(int size, std::array<std::uint8_t, 4> rgba) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->width = sprite->height = size;
  for (int i = 0; i < size * size; ++i) sprite->rgba.insert(sprite->rgba.end(), rgba.begin(), rgba.end());
  return sprite;
}

// Renders scenes offscreen through the real renderer; skipped where EGL is missing.
class GlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // The context comes first because the target and the renderer make GL objects. On a skip the
    // other members stay null, and TearDown, which still runs, only resets empty pointers.
    gl_ = platform::OffscreenContext::Create(error);
    if (!gl_) GTEST_SKIP() << error;
    target_ = std::make_unique<render::OffscreenTarget>(WIDTH, HEIGHT);
    renderer_ = std::make_unique<render::GlRenderer>();
    engine::EngineOptions options;
    options.echoLog = false;
    options.screen.width = WIDTH;
    options.screen.height = HEIGHT;
    engine_ = std::make_unique<engine::Engine>(std::move(options));
    // The engine gets a raw pointer while the fixture keeps ownership, so the renderer has to
    // outlive the engine.
    engine_->SetRenderer(renderer_.get());
  }
  void TearDown() override {
    // Reverse order of SetUp: the engine goes before the renderer it points to, and the GL objects
    // go while gl_ still holds the context, which is released with the fixture itself.
    engine_.reset();
    renderer_.reset();
    target_.reset();
  }

  engine::Scene& scene() { return engine_->scene(); }

  // A camera high above the origin looking straight down: x right, z up on screen, 10 x 10 units.
  engine::Camera& TopCamera() {
    auto& o = scene().CreateObject("Camera");
    // A quarter turn about x takes +z to -y and +y to +z, which is what points the view down and
    // puts world z up the screen.
    o.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    o.transform().localPosition = {0, 20, 0};
    auto& cam = o.AddComponent<engine::Camera>();
    // Half the visible height: 10 units over 200 pixels make 20 pixels per unit.
    cam.orthographicSize = 5;
    cam.backgroundColor = BACKGROUND;
    return cam;
  }

  // Lays a 4 x 4 sprite flat, facing the top camera. The camera sits at y = 20, so a larger
  // position.y means nearer to it.
  engine::SpriteRenderer& FlatSprite(glm::vec3 position, engine::Color color, int order,
                                     engine::SpritePtr sprite = nullptr) {
    auto& o = scene().CreateObject("Sprite");
    o.transform().localPosition = position;
    o.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    auto& s = o.AddComponent<engine::SpriteRenderer>();
    s.sprite = std::move(sprite);
    s.color = color;
    s.size = {4, 4};
    s.sortingOrder = order;
    return s;
  }

  // Makes a new mesh per call, so two boxes from here never share a cached mesh; use AddMesh with
  // one Box where sharing matters.
  engine::MeshRenderer& AddBox(glm::vec3 position, glm::vec3 size, engine::Color color, bool shadow = false) {
    return AddMesh(Box(size), position, color, shadow);
  }
  engine::MeshRenderer& AddMesh(engine::MeshPtr mesh, glm::vec3 position, engine::Color color, bool shadow) {
    auto& o = scene().CreateObject("Mesh");
    o.transform().localPosition = position;
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.color = color;
    r.castsShadow = shadow;
    return r;
  }

  void Frame() {
    // Bound before the tick so that the tick's drawing lands in the target that is read
    // afterwards.
    target_->Bind();
    engine_->Tick();
    target_->ReadPixels(pixels_);
  }
  // Screen pixel (origin bottom-left).
  Pixel At(int x, int y) const {
    // Rows are stored bottom first, four bytes per pixel. Nothing checks the range: x = WIDTH
    // would read the first pixel of the next row up.
    const std::uint8_t* p = &pixels_[static_cast<std::size_t>((y * WIDTH + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
  }
  // The pixel under a world point seen by the top camera.
  Pixel AtWorld(float x, float z) const {
    // World 0 falls on pixel 100 and 2.5 on pixel 150. Points must lie from -5 up to but not
    // including 5 on both axes.
    return At(static_cast<int>((x / 10 + 0.5f) * WIDTH), static_cast<int>((z / 10 + 0.5f) * HEIGHT));
  }
  static Pixel Bytes(engine::Color c) {
    // Adding 0.5 before the cut rounds to nearest: 0.8 becomes 204. Values are not clamped, so
    // channels must lie in 0 to 1.
    auto b = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), 255};
  }
  static bool Near(Pixel a, Pixel b, int tolerance = 2) {
    // Alpha is left out, and a difference equal to the tolerance still passes.
    for (int i = 0; i < 3; ++i) {
      if (std::abs(a[i] - b[i]) > tolerance) return false;
    }
    return true;
  }

  // Declaration order matters: members are destroyed from the last to the first, so the context
  // outlives everything that uses it.
  std::unique_ptr<platform::OffscreenContext> gl_;
  std::unique_ptr<render::OffscreenTarget> target_;
  std::unique_ptr<render::GlRenderer> renderer_;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<std::uint8_t> pixels_;
};

TEST_F(GlRendererTest, ClearsToTheMainCameraBackgroundOrTheNoCameraColour) {
  Frame();
  EXPECT_TRUE(Near(At(0, 0), Bytes(render::GlRenderer::NO_CAMERA_COLOR)));
  TopCamera();
  Frame();
  EXPECT_TRUE(Near(At(0, 0), Bytes(BACKGROUND)));
  EXPECT_TRUE(Near(At(WIDTH - 1, HEIGHT - 1), Bytes(BACKGROUND)));
}

TEST_F(GlRendererTest, SortingOrderBeatsDepthAndDepthBreaksTies) {
  TopCamera();
  engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
  auto& nearRed = FlatSprite({0, 2, 0}, red, 0, Solid(4, {255, 255, 255, 255}));
  auto& farGreen = FlatSprite({0, 1, 0}, green, 1, Solid(4, {255, 255, 255, 255}));
  Frame();
  EXPECT_TRUE(Near(AtWorld(0, 0), {0, 255, 0, 255})) << "the higher order draws over the nearer sprite";
  farGreen.sortingOrder = 0;
  Frame();
  EXPECT_TRUE(Near(AtWorld(0, 0), {255, 0, 0, 255})) << "equal orders draw far to near";
  // Half red over full green gives about 127.5 in both channels; the tolerance of 3 covers
  // rounding.
  nearRed.color = red.WithAlpha(0.5f);
  Frame();
  Pixel mix = AtWorld(0, 0);
  EXPECT_NEAR(mix[0], 128, 3);
  EXPECT_NEAR(mix[1], 128, 3);
}

TEST_F(GlRendererTest, SeeThroughMeshesBlendOverWhatLiesBehind) {
  TopCamera();
  auto& box = AddBox({0, 0, 0}, {4, 1, 4}, {1, 1, 1, 1});
  Frame();
  Pixel opaque = AtWorld(0, 0);
  // If the lit box looked like the background, the average tested below would hold even without
  // blending.
  EXPECT_FALSE(Near(opaque, Bytes(BACKGROUND), 10));
  box.color = {1, 1, 1, 0.5f};
  Frame();
  Pixel half = AtWorld(0, 0);
  Pixel bg = Bytes(BACKGROUND);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(half[i], (opaque[i] + bg[i]) / 2.0, 3) << "channel " << i;
}

TEST_F(GlRendererTest, ShadowCastersDarkenTheGroundAroundThem) {
  TopCamera();
  // The box spans y = 0 to 1 and so stands on the ground; its side is at x = 1, which puts the 1.3
  // sample 0.3 outside.
  auto& box = AddBox({0, 0.5f, 0}, {2, 1, 2}, {1, 1, 1, 1}, true);
  Frame();
  Pixel edge = AtWorld(1.3f, 0);  // just outside the 2 x 2 footprint
  Pixel bg = Bytes(BACKGROUND);
  EXPECT_LT(edge[2], bg[2] - 20) << "darker under the penumbra";
  EXPECT_TRUE(Near(AtWorld(3.5f, 0), bg)) << "nothing far away";
  box.castsShadow = false;
  Frame();
  EXPECT_TRUE(Near(AtWorld(1.3f, 0), bg));
  box.castsShadow = true;
  box.transform().localPosition.y = 10;
  Frame();
  EXPECT_TRUE(Near(AtWorld(1.3f, 0), bg)) << "high objects cast no contact shadow";
}

TEST_F(GlRendererTest, ATileWhoseTopIsTheGroundIsNotShadedByItsOwnShadow) {
  TopCamera();
  // Centre -0.175 with height 0.35 puts the top exactly at y = 0. The half width is 1.45, so 0.5
  // samples the tile and 1.8 the ground beside it.
  auto& tile = AddBox({0, -0.175f, 0}, {2.9f, 0.35f, 2.9f}, {0.6f, 0.8f, 0.4f, 1}, false);
  Frame();
  Pixel bare = AtWorld(0.5f, 0.5f);
  tile.castsShadow = true;
  Frame();
  EXPECT_TRUE(Near(AtWorld(0.5f, 0.5f), bare)) << "the shadow lies under the tile";
  EXPECT_LT(AtWorld(1.8f, 0)[2], Bytes(BACKGROUND)[2] - 10) << "and shows around it";
}

// A trunk with one long branch reaching out along +x above it: the shadow keeps to the trunk.
TEST_F(GlRendererTest, AContactShadowFollowsWhatMeetsTheGroundNotWhatSpreadsAboveIt) {
  TopCamera();
  auto tree = std::make_shared<engine::Mesh>();
  auto append = [&](glm::vec3 size, glm::vec3 centre) {
    engine::MeshPtr part = Box(size);
    auto first = static_cast<std::uint32_t>(tree->vertices.size());
    for (engine::MeshVertex v : part->vertices) {
      v.position += centre;
      tree->vertices.push_back(v);
    }
    // Indices are shifted past the vertices already there, so first must be taken before the part
    // is appended: the branch's index 0 becomes 24.
    for (std::uint32_t i : part->indices) tree->indices.push_back(first + i);
  };
  append({0.2f, 1, 0.2f}, {0, 0.5f, 0});
  // The branch spans x = 0.1 to 3.1 and y = 1 to 1.2. Both samples lie 0.3 from the side of their
  // part, so only height above the ground tells them apart.
  append({3, 0.2f, 0.2f}, {1.6f, 1.1f, 0});
  AddMesh(tree, {0, 0, 0}, {1, 1, 1, 1}, true);
  Frame();
  Pixel bg = Bytes(BACKGROUND);
  EXPECT_LT(AtWorld(0, 0.4f)[2], bg[2] - 20) << "beside the trunk";
  EXPECT_TRUE(Near(AtWorld(2.5f, 0.4f), bg)) << "beside the branch's far end";
}

TEST_F(GlRendererTest, ManyObjectsDrawInAFewBatchedCalls) {
  TopCamera();
  engine::MeshPtr box = Box({0.4f, 0.4f, 0.4f});
  for (int i = 0; i < 150; ++i) {
    AddMesh(box, {static_cast<float>(i % 15) * 0.6f - 4.5f, 0.2f, static_cast<float>(i / 15) * 0.6f - 3},
            {0.5f, 0.8f, 0.4f, 1}, true);
  }
  engine::SpritePtr shared = Solid(8, {255, 255, 255, 128});
  // The sprites spread over three sorting orders, yet share one texture and still fit one call.
  for (int i = 0; i < 30; ++i) FlatSprite({0, 1 + 0.01f * static_cast<float>(i), 0}, {1, 1, 1, 0.3f}, i % 3, shared);
  auto& canvas = scene().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  for (int i = 0; i < 10; ++i) {
    auto& button = scene().CreateObject("Button", &canvas);
    button.AddComponent<engine::RectTransform>().anchoredPosition = {0, static_cast<float>(i) * 120 - 600};
    button.AddComponent<engine::Image>().color = {0.2f, 0.4f, 0.2f, 1};
    auto& label = scene().CreateObject("Label", &button);
    label.AddComponent<engine::RectTransform>();
    label.AddComponent<engine::Text>().text = "Go";
  }
  Frame();
  Frame();
  // The boxes (one mesh), shadows, the sprites (one texture), the canvas (flat images and text).
  EXPECT_EQ(renderer_->Stats().drawCalls, 4);
  // Twelve triangles per box, two per shadow, sprite and image, and two for each of the two
  // letters in "Go": 2220 in all. This is the count for one frame, although two were drawn.
  EXPECT_EQ(renderer_->Stats().triangles, 150 * 12 + 150 * 2 + 30 * 2 + 10 * 2 + 10 * 2 * 2);
  EXPECT_EQ(renderer_->CachedTextureCount(), 1u) << "one texture per sprite, however many renderers";
  EXPECT_EQ(renderer_->CachedMeshCount(), 1u) << "one copy per mesh";
}

TEST_F(GlRendererTest, OpaqueMeshesDrawOnceForEachDistinctMeshWhateverTheirOrder) {
  TopCamera();
  engine::MeshPtr a = Box({1, 1, 1}), b = Box({0.5f, 2, 0.5f});
  engine::MeshRenderer* tinted = nullptr;
  for (int i = 0; i < 12; ++i) {
    // Odd i use a and even i use b, six of each, in rows of four. i = 5 lands at x = 1 * 2 - 3 =
    // -1, z = 1 * 2 - 2 = 0, where red is sampled below.
    auto& r = AddMesh(i % 2 ? a : b, {static_cast<float>(i % 4) * 2 - 3, 0, static_cast<float>(i / 4) * 2 - 2},
                      {1, 1, 1, 1}, false);
    if (i == 5) tinted = &r;
  }
  tinted->color = {1, 0, 0, 1};
  Frame();
  EXPECT_EQ(renderer_->Stats().drawCalls, 2) << "a b a b ... groups into a and b";
  EXPECT_EQ(renderer_->Stats().triangles, 12 * 12);
  Pixel red = AtWorld(-1, 0);  // the tinted box: i = 5
  Pixel white = AtWorld(1, 0);  // i = 6
  EXPECT_GT(red[0], red[1] + 60) << "each instance keeps its own material colour";
  EXPECT_LT(std::abs(white[0] - white[1]), 40);
}

TEST_F(GlRendererTest, CanvasBatchesBreakOnlyWhereTheImageSpriteChanges) {
  auto& canvas = scene().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::SpritePtr a = Solid(2, {255, 0, 0, 255}), b = Solid(2, {0, 0, 255, 255});
  // The last a cannot join the first two: canvas images overlap in order, and moving it ahead of b
  // would change which one ends up on top.
  for (engine::SpritePtr s : {a, a, b, b, a}) {
    auto& o = scene().CreateObject("Image", &canvas);
    o.AddComponent<engine::RectTransform>();
    o.AddComponent<engine::Image>().sprite = s;
  }
  Frame();
  EXPECT_EQ(renderer_->Stats().drawCalls, 3) << "a a | b b | a";
  EXPECT_EQ(renderer_->CachedTextureCount(), 2u);
}

TEST_F(GlRendererTest, CanvasScalesTheReferenceLayoutAndDrawsImagesAndText) {
  // 200 x 200 pixels: the 1080 x 1920 reference fits at 200/1920 pixels per unit.
  auto& canvas = scene().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& panel = scene().CreateObject("Panel", &canvas);
  auto& rect = panel.AddComponent<engine::RectTransform>();
  // Anchors and pivot at zero pin the panel's corner to the bottom-left pixel; 960 * 200 / 1920 =
  // 100 pixels per side.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.sizeDelta = {960, 960};  // 100 x 100 pixels
  panel.AddComponent<engine::Image>().color = {1, 0, 0, 1};
  auto& label = scene().CreateObject("Label", &panel);
  auto& labelRect = label.AddComponent<engine::RectTransform>();
  // Anchors from 0 to 1 with no size delta stretch the label over exactly the panel's rectangle.
  labelRect.anchorMin = {0, 0};
  labelRect.anchorMax = {1, 1};
  labelRect.sizeDelta = {0, 0};
  auto& text = label.AddComponent<engine::Text>();
  text.text = "HH";
  text.fontSize = 500;
  text.color = {1, 1, 1, 1};
  Frame();
  EXPECT_TRUE(Near(At(2, 2), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(104, 50), Bytes(render::GlRenderer::NO_CAMERA_COLOR))) << "the panel ends at 100 px";
  // Blended letter edges can match neither colour, so the two counts need not add up to the 10,000
  // pixels scanned.
  int white = 0, red = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      white += Near(At(x, y), {255, 255, 255, 255}, 8);
      red += Near(At(x, y), {255, 0, 0, 255}, 8);
    }
  }
  EXPECT_GT(white, 500) << "the letters";
  EXPECT_GT(red, 3000) << "the panel around them";
  text.text.clear();
  Frame();
  EXPECT_TRUE(Near(At(50, 50), {255, 0, 0, 255}));
}

// What a scene can draw is made in its load frame: hidden renderers, and the art it lists for
// copies its templates make later, so such a copy uploads nothing when it shows up.
TEST_F(GlRendererTest, TheLoadFrameMakesEverythingTheSceneCanDraw) {
  const engine::SpritePtr listed = Solid(2, {255, 0, 0, 255});
  const engine::MeshPtr listedMesh = Box({1, 1, 1});
  const engine::SpritePtr unlisted = Solid(2, {0, 0, 255, 255});
  // The builder ignores its argument and adds through the fixture's helpers, so engine_->scene()
  // must already be the scene being built when it runs.
  engine_->RegisterScene("First", [&](engine::Scene&) {
    TopCamera();
    FlatSprite({0, 1, 0}, {1, 1, 1, 1}, 0, Solid(2, {255, 255, 255, 255}));
    // Two ways of hiding are covered: an inactive object here, a disabled component on the next
    // line.
    FlatSprite({0, 2, 0}, {1, 1, 1, 1}, 0, Solid(2, {0, 255, 0, 255})).gameObject().SetActive(false);
    AddBox({2, 0, 0}, {1, 1, 1}, {1, 1, 1, 1}).SetEnabled(false);
    auto& art = scene().CreateObject("Art").AddComponent<engine::SceneArt>();
    art.sprites = {listed};
    art.meshes = {listedMesh};
  });
  engine_->LoadScene("First");
  Frame();
  EXPECT_EQ(renderer_->Stats().uploads, 5) << "two sprites and a mesh on renderers, one sprite and one mesh listed";
  EXPECT_EQ(renderer_->CachedTextureCount(), 3u);
  EXPECT_EQ(renderer_->CachedMeshCount(), 2u);

  struct Case {
    const char* what;
    engine::SpritePtr sprite;
    engine::MeshPtr mesh;
    int uploads;
  };
  // Uploads are counted per frame, so the objects left by the first case do not add to the second.
  // A null mesh means the case adds a sprite only.
  for (const Case& c : {Case{"listed art", listed, listedMesh, 0}, Case{"art nobody listed", unlisted, nullptr, 1}}) {
    SCOPED_TRACE(c.what);
    FlatSprite({-2, 1, 0}, {1, 1, 1, 1}, 0, c.sprite);
    if (c.mesh) AddMesh(c.mesh, {-2, 0, 0}, {1, 1, 1, 1}, false);
    Frame();
    EXPECT_EQ(renderer_->Stats().uploads, c.uploads);
  }
}

// The live scene's art stays however long it goes undrawn; once another scene is live, what
// the last one used and this one does not goes after a while, and comes back when drawn.
TEST_F(GlRendererTest, ArtStaysForTheLiveSceneAndGoesOnceNoLiveSceneUsesIt) {
  using Cache = render::detail::ResourceCache<engine::Sprite, unsigned>;
  auto tickPastEviction = [&] {
    // Built from the cache's own constants, so the wait follows them if they change; the sweep
    // interval is added because an entry may come due just after a sweep.
    for (std::uint64_t i = 0; i < Cache::EVICT_AFTER_FRAMES + Cache::SWEEP_EVERY_FRAMES; ++i) engine_->Tick();
  };
  // Held by the test and used by both scenes, so it is the same Sprite object in each and its
  // texture can be found again.
  const engine::SpritePtr shared = Solid(2, {255, 255, 255, 255});
  engine_->RegisterScene("First", [&](engine::Scene&) {
    TopCamera();
    FlatSprite({0, 1, 0}, {1, 1, 1, 1}, 0, shared);
    // Made inside the builder, so every load of the scene creates a new Sprite here, and loading
    // it a second time has to upload one.
    FlatSprite({0, 2, 0}, {1, 1, 1, 1}, 0, Solid(2, {0, 255, 255, 255})).gameObject().SetActive(false);
  });
  engine_->RegisterScene("Second", [&](engine::Scene&) {
    TopCamera();
    FlatSprite({0, 1, 0}, {1, 1, 1, 1}, 0, shared).gameObject().SetActive(false);
  });
  engine_->LoadScene("First");
  Frame();
  tickPastEviction();
  EXPECT_EQ(renderer_->CachedTextureCount(), 2u) << "the hidden sprite's texture stays while its scene lives";

  engine_->LoadScene("Second");
  Frame();
  EXPECT_EQ(renderer_->Stats().uploads, 0) << "the shared sprite is still there";
  tickPastEviction();
  EXPECT_EQ(renderer_->CachedTextureCount(), 1u) << "only what the live scene holds is left";

  engine_->LoadScene("First");
  Frame();
  EXPECT_EQ(renderer_->Stats().uploads, 1) << "the dropped one is made again with its scene";
  EXPECT_EQ(renderer_->CachedTextureCount(), 2u);
}

// A lost and restored context (WebGL) leaves every GL object dead; the remake gives the same
// picture from the scene alone: programs, streams, font, and the art of hidden renderers too.
TEST_F(GlRendererTest, RemadeGpuObjectsDrawTheSameFrameWithNothingLeftToUpload) {
  TopCamera();
  AddBox({-2, 0, 0}, {2, 2, 2}, {0.9f, 0.4f, 0.1f, 1}, true);
  FlatSprite({2, 1, 0}, {1, 1, 1, 1}, 0, Solid(2, {0, 200, 0, 255}));
  FlatSprite({2, 2, 0}, {1, 1, 1, 1}, 0, Solid(2, {0, 0, 200, 255})).gameObject().SetActive(false);
  auto& canvas = scene().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& label = scene().CreateObject("Label", &canvas);
  label.AddComponent<engine::RectTransform>().sizeDelta = {1080, 400};
  auto& text = label.AddComponent<engine::Text>();
  text.text = "HH";
  text.fontSize = 300;
  text.color = {1, 1, 1, 1};
  Frame();
  // A copy, since the next Frame overwrites pixels_.
  const std::vector<std::uint8_t> before = pixels_;

  // The inactive sprite counts here although it never shows in the picture; the font is not part
  // of the number.
  EXPECT_EQ(renderer_->RemakeGpuObjects(*engine_), 3) << "a mesh and two sprites";
  Frame();
  EXPECT_EQ(renderer_->Stats().uploads, 0);
  // Compared byte for byte, alpha included, without the tolerance Near allows.
  EXPECT_EQ(pixels_, before);
}

}  // namespace
