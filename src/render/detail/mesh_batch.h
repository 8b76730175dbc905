// Every mesh of a frame, transformed to world space on the CPU into one vertex stream, so
// all opaque meshes draw in one call whatever their count. Vertex colour × material colour
// is baked into each vertex; normals keep the mesh's flat faces.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/colour.h"
#include "engine/mesh.h"
#include "render/detail/stream_buffer.h"

namespace render::detail {

struct IndexRange {
  int first = 0;
  int count = 0;
};

struct LocalBounds {
  glm::vec3 min{0};
  glm::vec3 max{0};
};

// The mesh's bounds in its own space (all zero for an empty mesh).
LocalBounds MeshBounds(const engine::Mesh& mesh);

class MeshBatch {
 public:
  MeshBatch();
  MeshBatch(const MeshBatch&) = delete;
  MeshBatch& operator=(const MeshBatch&) = delete;
  ~MeshBatch();

  void Clear();
  // With a view direction, faces whose normals point along it (away from the viewer) are left
  // out: a see-through mesh then shows its near side only, as a glass box would.
  IndexRange Append(const engine::Mesh& mesh, const glm::mat4& localToWorld, const engine::Color& material,
                    const glm::vec3* viewDirection = nullptr);
  void Upload();
  // Draws a range of indices with the bound program.
  void Draw(IndexRange range) const;

 private:
  struct Vertex {
    glm::vec3 position;
    std::array<std::int8_t, 4> normal;
    std::array<std::uint8_t, 4> color;
  };

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  StreamBuffer vertexBuffer_{GL_ARRAY_BUFFER};
  StreamBuffer indexBuffer_{GL_ELEMENT_ARRAY_BUFFER};
  GLuint vao_ = 0;
};

}  // namespace render::detail
