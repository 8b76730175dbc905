#include "game/art/character_meshes.h"

#include <array>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec2.hpp>

#include "game/art/art_cache.h"
#include "game/art/mesh_builder.h"
#include "game/art/palette.h"

namespace art {

static engine::MeshPtr BuildCharacterBodyMesh() {
  MeshBuilder b;
  b.PushTransform(glm::scale(glm::mat4(1), glm::vec3(CharacterArt::SCALE)));
  // A round, slightly pear-shaped body floating a little above the ground.
  const std::array<glm::vec2, 9> profile{{{0, 0.1f},
                                          {0.1f, 0.12f},
                                          {0.17f, 0.18f},
                                          {0.21f, 0.27f},
                                          {0.22f, 0.36f},
                                          {0.2f, 0.45f},
                                          {0.15f, 0.52f},
                                          {0.08f, 0.56f},
                                          {0, 0.57f}}};
  const std::array<engine::Color, 8> bands{Palette::SPIRIT_SHADE, Palette::SPIRIT_SHADE, Palette::SPIRIT,
                                           Palette::SPIRIT,       Palette::SPIRIT,       Palette::SPIRIT,
                                           Palette::SPIRIT,       Palette::SPIRIT};
  b.Lathe(profile, 9, bands, 90);
  // Leaf hood: a cone swept back, with a sprout on top.
  glm::mat4 hood = glm::translate(glm::mat4(1), {0, 0.47f, -0.04f});
  hood = glm::rotate(hood, glm::radians(-24.0f), {1, 0, 0});
  b.PushTransform(hood);
  b.Column(9, 0.18f, 0.0f, 0, 0.26f, Palette::LEAF, Palette::LEAF, 90);
  b.PopTransform();
  const glm::vec3 leafA[] = {{0, 0.69f, -0.15f}, {0.09f, 0.79f, -0.17f}, {0.17f, 0.81f, -0.2f}, {0.07f, 0.73f, -0.16f}};
  const glm::vec3 leafB[] = {{0, 0.69f, -0.15f}, {-0.06f, 0.75f, -0.21f}, {-0.1f, 0.79f, -0.27f}, {-0.04f, 0.73f, -0.19f}};
  b.Plate(leafA, 0.01f, Palette::LEAF_LIGHT);
  b.Plate(leafB, 0.01f, Palette::LEAF);
  // Face: eyes with a glint, rosy cheeks.
  for (float side : {-1.0f, 1.0f}) {
    b.Box({side * 0.075f, 0.375f, 0.2f}, {0.05f, 0.075f, 0.04f}, Palette::SPIRIT_EYE);
    b.Box({side * 0.075f + 0.012f, 0.392f, 0.221f}, {0.016f, 0.02f, 0.004f}, Palette::WHITE);
    b.Box({side * 0.135f, 0.315f, 0.168f}, {0.05f, 0.025f, 0.03f}, Palette::SPIRIT_CHEEK);
    b.Limb({side * 0.17f, 0.3f, 0.02f}, {side * 0.27f, 0.2f, 0.07f}, 0.045f, 0.028f, 5, Palette::SPIRIT_SHADE);
  }
  // A small smile, and a glowing wisp of a tail trailing behind, not hanging like a sting.
  b.Box({0, 0.305f, 0.212f}, {0.05f, 0.014f, 0.02f}, Palette::SPIRIT_EYE);
  b.Limb({0, 0.2f, -0.14f}, {0, 0.15f, -0.3f}, 0.06f, 0.015f, 6, Palette::MAGIC_GLOW);
  return b.Build("CharacterBody");
}

static engine::MeshPtr BuildCharacterWingMesh() {
  MeshBuilder b;
  b.PushTransform(glm::scale(glm::mat4(1), glm::vec3(CharacterArt::SCALE)));
  // Two lobes like a dragonfly's, swept a little backwards.
  const glm::vec3 upper[] = {{0, 0, 0},           {0.12f, 0.16f, -0.03f}, {0.3f, 0.27f, -0.07f},
                             {0.39f, 0.21f, -0.09f}, {0.35f, 0.08f, -0.08f}, {0.18f, 0.0f, -0.04f}};
  const glm::vec3 lower[] = {{0, 0, 0}, {0.16f, -0.02f, -0.04f}, {0.25f, -0.1f, -0.06f}, {0.2f, -0.17f, -0.06f},
                             {0.09f, -0.13f, -0.03f}};
  b.Plate(upper, 0.012f, Palette::WING);
  b.Plate(lower, 0.012f, Palette::Mix(Palette::WING, Palette::MAGIC_GLOW, 0.6f));
  // A vein along each lobe catches the light.
  b.Limb({0.02f, 0.02f, 0}, {0.33f, 0.2f, -0.08f}, 0.01f, 0.004f, 3, Palette::MAGIC);
  b.Limb({0.02f, -0.02f, 0}, {0.2f, -0.14f, -0.05f}, 0.008f, 0.003f, 3, Palette::MAGIC);
  return b.Build("CharacterWing");
}

// Built once per process (per seed) and shared: every scene build asks for these.
engine::MeshPtr CharacterBodyMesh() { return MadeOnce<BuildCharacterBodyMesh>(); }
engine::MeshPtr CharacterWingMesh() { return MadeOnce<BuildCharacterWingMesh>(); }

}  // namespace art
