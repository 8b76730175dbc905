// Mesh and sprite data made by the art code and drawn by the renderer. Shared and
// immutable once built: renderers may cache GPU copies keyed by the pointer.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec4 color{1};  // multiplied by the renderer's material colour
};

struct Mesh {
  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles
};

struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first
};

using MeshPtr = std::shared_ptr<const Mesh>;
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
