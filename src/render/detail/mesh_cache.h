// GPU copies of meshes: vertex and index buffers uploaded once per mesh, and a vertex array
// whose per-instance attributes the instance stream fills at draw time. Triangles that name
// a missing vertex are dropped at upload rather than read out of bounds.
#pragma once
#include <cstdint>

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/view/mesh.h"
#include "render/detail/resource_cache.h"

namespace render::detail {

struct LocalBounds {
  glm::vec3 min{0};
  glm::vec3 max{0};
};

// The part of a mesh that meets the ground, seen from above: the x-z extent of the vertices
// at most CONTACT_BAND above the mesh's bottom. A tree's contact shadow then hugs its trunk
// instead of spreading under every branch.
struct Footprint {
  static constexpr float CONTACT_BAND = 0.4f;
  glm::vec2 min{0};  // x, z
  glm::vec2 max{0};
};

struct GpuMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  int indexCount = 0;
  LocalBounds bounds;  // in the mesh's own space; all zero for an empty mesh
  Footprint footprint;  // in the mesh's own space, within bounds
  // Scratch of the world pass: the frame this mesh was first met in and its rank then, so
  // draws group by mesh in the order the scene first shows each one.
  std::uint64_t seenFrame = 0;
  int firstSeenRank = 0;
};

class MeshCache {
 public:
  MeshCache() = default;
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;
  ~MeshCache();

  GpuMesh& Get(const engine::MeshPtr& mesh);
  void EndFrame();
  std::size_t Size() const { return cache_.Size(); }
  const auto& Made() const { return cache_.Made(); }
  void NewScene() { cache_.NewScene(); }
  std::uint64_t Frame() const { return cache_.Frame() + 1; }  // never 0, unlike a fresh seenFrame

 private:
  ResourceCache<engine::Mesh, GpuMesh> cache_;
};

}  // namespace render::detail
