#include "game/scenes/showcase_scene.h"

#include <cmath>
#include <memory>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/render_components.h"
#include "engine/ui_components.h"

namespace game {

namespace {

// A box with its own vertices per face, so each face keeps one flat normal.
engine::MeshPtr MakeBox(glm::vec3 size, engine::Color top, engine::Color sides) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "ShowcaseBox";
  glm::vec3 h = size * 0.5f;
  const glm::vec3 normals[6] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    glm::vec3 v = glm::cross(n, u);
    auto base = static_cast<std::uint32_t>(mesh->vertices.size());
    engine::Color c = n.y > 0.5f ? top : sides;
    for (auto [a, b] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
      glm::vec3 p = (n + u * a + v * b) * h;
      mesh->vertices.push_back({p, n, {c.r, c.g, c.b, c.a}});
    }
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  }
  return mesh;
}

// A low cone of flat facets, standing on y = 0: a placeholder tree.
engine::MeshPtr MakeCone(float radius, float height, int sides, engine::Color color) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "ShowcaseCone";
  glm::vec3 apex(0, height, 0);
  for (int i = 0; i < sides; ++i) {
    float a0 = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(sides);
    glm::vec3 p0(radius * std::sin(a0), 0, radius * std::cos(a0));
    glm::vec3 p1(radius * std::sin(a1), 0, radius * std::cos(a1));
    glm::vec3 n = glm::normalize(glm::cross(p1 - p0, apex - p0));
    if (n.y < 0) n = -n;
    auto base = static_cast<std::uint32_t>(mesh->vertices.size());
    glm::vec4 c{color.r, color.g, color.b, color.a};
    mesh->vertices.push_back({p0, n, c});
    mesh->vertices.push_back({p1, n, c});
    mesh->vertices.push_back({apex, n, c});
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2});
  }
  return mesh;
}

// A soft ring of light, the kind of sprite the celebration uses.
engine::SpritePtr MakeRing(int size) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "ShowcaseRing";
  sprite->width = sprite->height = size;
  sprite->rgba.resize(static_cast<std::size_t>(size * size * 4));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
      float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
      float ring = 1 - std::min(1.0f, std::abs(std::sqrt(dx * dx + dy * dy) - 0.75f) / 0.18f);
      std::uint8_t* p = &sprite->rgba[static_cast<std::size_t>((y * size + x) * 4)];
      p[0] = 255;
      p[1] = 250;
      p[2] = 220;
      p[3] = static_cast<std::uint8_t>(255 * ring * ring);
    }
  }
  return sprite;
}

engine::GameObject& AddMesh(engine::Scene& scene, const char* name, engine::MeshPtr mesh, glm::vec3 position,
                            bool shadow, engine::GameObject* parent = nullptr) {
  auto& object = scene.CreateObject(name, parent);
  object.transform().localPosition = position;
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.castsShadow = shadow;
  return object;
}

class Spinner : public engine::Component {
 public:
  static constexpr float DEGREES_PER_SECOND = 40;
  std::string_view TypeName() const override { return "Spinner"; }
  void Update() override { transform().Rotate({0, DEGREES_PER_SECOND * engine().clock().deltaTime, 0}); }
};

void BuildCamera(engine::Scene& scene) {
  auto& camera = scene.CreateObject("Main Camera");
  glm::quat pitch = glm::angleAxis(glm::radians(ShowcaseScene::CAMERA_PITCH), glm::vec3(1, 0, 0));
  camera.transform().localRotation = pitch;
  camera.transform().localPosition = -(pitch * glm::vec3(0, 0, 1)) * ShowcaseScene::CAMERA_DISTANCE;
  auto& cam = camera.AddComponent<engine::Camera>();
  cam.orthographicSize = ShowcaseScene::CAMERA_SIZE;
  cam.backgroundColor = *engine::ParseHtmlColor("#f5e9a9");
}

void BuildBoard(engine::Scene& scene) {
  auto& board = scene.CreateObject("World");
  float span = ShowcaseScene::CELL_SIZE * ShowcaseScene::CELLS;
  AddMesh(scene, "BoardBase", MakeBox({span + 0.6f, 0.6f, span + 0.6f}, {0.45f, 0.33f, 0.22f, 1}, {0.45f, 0.33f, 0.22f, 1}),
          {0, -0.3f, 0}, true, &board);
  engine::MeshPtr light = MakeBox({2.9f, 0.3f, 2.9f}, {0.55f, 0.74f, 0.36f, 1}, {0.40f, 0.52f, 0.27f, 1});
  engine::MeshPtr dark = MakeBox({2.9f, 0.3f, 2.9f}, {0.47f, 0.67f, 0.31f, 1}, {0.36f, 0.48f, 0.24f, 1});
  for (int i = 0; i < ShowcaseScene::CELLS; ++i) {
    for (int j = 0; j < ShowcaseScene::CELLS; ++j) {
      float x = (static_cast<float>(i) - 1.5f) * ShowcaseScene::CELL_SIZE;
      float z = (static_cast<float>(j) - 1.5f) * ShowcaseScene::CELL_SIZE;
      AddMesh(scene, "Cell", (i + j) % 2 ? light : dark, {x, 0.15f, z}, false, &board);
    }
  }
  // An earthen road across two cells and a start base on the third.
  engine::MeshPtr road = MakeBox({1.2f, 0.12f, 2.95f}, {0.78f, 0.60f, 0.40f, 1}, {0.62f, 0.46f, 0.30f, 1});
  AddMesh(scene, "Road", road, {-1.5f, 0.36f, -1.5f}, false, &board);
  AddMesh(scene, "Road", road, {-1.5f, 0.36f, 1.5f}, false, &board);
  AddMesh(scene, "StartBase", MakeBox({2.2f, 1.0f, 2.2f}, {0.86f, 0.80f, 0.70f, 1}, {0.66f, 0.60f, 0.52f, 1}),
          {-1.5f, 0.8f, 4.5f}, true, &board);
  auto& tree = AddMesh(scene, "Tree", MakeCone(1.1f, 3.2f, 7, {0.30f, 0.55f, 0.32f, 1}), {4.5f, 0.3f, 4.5f}, true, &board);
  tree.AddComponent<Spinner>();
  AddMesh(scene, "Rock", MakeBox({0.9f, 0.6f, 0.7f}, {0.70f, 0.70f, 0.66f, 1}, {0.55f, 0.55f, 0.52f, 1}),
          {4.2f, 0.6f, -4.8f}, true, &board);
}

void BuildFloatingPieces(engine::Scene& scene) {
  auto& node = scene.CreateObject("FloatingPieces");
  const engine::Color tops[3] = {{0.93f, 0.55f, 0.35f, 1}, {0.40f, 0.62f, 0.85f, 1}, {0.85f, 0.75f, 0.35f, 1}};
  for (int i = 0; i < 3; ++i) {
    engine::Color side{tops[i].r * 0.75f, tops[i].g * 0.75f, tops[i].b * 0.75f, 1};
    auto& piece = AddMesh(scene, "Piece", MakeBox({2.6f, 0.4f, 2.6f}, tops[i], side),
                          {(static_cast<float>(i) - 1) * 4.0f, 1.2f, -10.5f}, true, &node);
    piece.transform().SetEulerAngles({0, 15.0f * static_cast<float>(i - 1), 0});
  }
  auto& ghost = AddMesh(scene, "GhostPiece", MakeBox({2.6f, 0.4f, 2.6f}, {1, 1, 1, 1}, {1, 1, 1, 1}),
                        {1.5f, 0.8f, -1.5f}, false, &node);
  ghost.GetComponent<engine::MeshRenderer>()->color = {1.0f, 0.96f, 0.70f, 0.5f};
}

void BuildRing(engine::Scene& scene) {
  auto& ring = scene.CreateObject("Ring");
  ring.transform().localPosition = {1.5f, 0.45f, 4.5f};
  ring.transform().SetEulerAngles({90, 0, 0});  // lying on the cell
  auto& sprite = ring.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = MakeRing(128);
  sprite.size = {2.8f, 2.8f};
  sprite.color = {1, 0.95f, 0.75f, 0.95f};
}

void BuildCaption(engine::Scene& scene) {
  auto& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& panel = scene.CreateObject("Caption", &canvas);
  auto& rect = panel.AddComponent<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
  rect.anchoredPosition = {0, -140};
  rect.sizeDelta = {760, 190};
  panel.AddComponent<engine::Image>().color = {0.22f, 0.34f, 0.20f, 0.9f};
  auto& label = scene.CreateObject("CaptionText", &panel);
  auto& labelRect = label.AddComponent<engine::RectTransform>();
  labelRect.anchorMin = {0, 0};
  labelRect.anchorMax = {1, 1};
  labelRect.sizeDelta = {0, 0};
  auto& text = label.AddComponent<engine::Text>();
  text.text = ShowcaseScene::CAPTION_TEXT;
  text.fontSize = 120;
  text.color = {0.98f, 0.94f, 0.80f, 1};
}

}  // namespace

void ShowcaseScene::Register(engine::Engine& engine) { engine.RegisterScene(NAME, &ShowcaseScene::Build); }

void ShowcaseScene::Build(engine::Scene& scene) {
  BuildCamera(scene);
  BuildBoard(scene);
  BuildFloatingPieces(scene);
  BuildRing(scene);
  BuildCaption(scene);
}

}  // namespace game
