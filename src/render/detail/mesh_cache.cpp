/*
 * Builds the GPU copy of a mesh the first time it is asked for and hands out the same copy
 * afterwards. Get passes Upload to the resource cache as the maker; EndFrame and the destructor
 * pass Release, so GL objects are freed just before their entry goes. Vertices stay in the mesh's
 * own space, and the instance attributes place them in the world at draw time. All of this needs a
 * current GL context.
 */
#include "render/detail/mesh_cache.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include <glm/common.hpp>

#include "render/detail/instance_batch.h"
#include "render/detail/rgba8.h"

namespace render::detail {

namespace {

struct Vertex {
  glm::vec3 position;
  std::array<std::int8_t, 4> normal;
  std::array<std::uint8_t, 4> color;
};

std::int8_t ToSnorm(float v) {
  float scaled = std::clamp(v, -1.0f, 1.0f) * 127.0f;
  return static_cast<std::int8_t>(scaled + (scaled >= 0 ? 0.5f : -0.5f));
}

LocalBounds BoundsOf(const engine::Mesh& mesh) {
  if (mesh.vertices.empty()) return {};
  LocalBounds bounds{mesh.vertices[0].position, mesh.vertices[0].position};
  for (const engine::MeshVertex& v : mesh.vertices) {
    bounds.min = glm::min(bounds.min, v.position);
    bounds.max = glm::max(bounds.max, v.position);
  }
  return bounds;
}

// Takes the mesh's lowest y as bottom, so BoundsOf has to run first. With bottom at 0, a vertex at
// y = 0.3 counts and one at y = 0.5 is skipped. An empty mesh gives a footprint of zeros.
Footprint FootprintOf(const engine::Mesh& mesh, float bottom) {
  Footprint footprint{glm::vec2(0), glm::vec2(0)};
  bool first = true;
  for (const engine::MeshVertex& v : mesh.vertices) {
    if (v.position.y > bottom + Footprint::CONTACT_BAND) continue;
    const glm::vec2 p(v.position.x, v.position.z);
    // The first vertex in the band replaces the zeros; taking the minimum with them would stretch
    // the footprint to the origin.
    footprint.min = first ? p : glm::min(footprint.min, p);
    footprint.max = first ? p : glm::max(footprint.max, p);
    first = false;
  }
  return footprint;
}

GpuMesh Upload(const engine::Mesh& mesh) {
  GpuMesh gpu;
  gpu.bounds = BoundsOf(mesh);
  gpu.footprint = FootprintOf(mesh, gpu.bounds.min.y);
  std::vector<Vertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const engine::MeshVertex& v : mesh.vertices) {
    vertices.push_back({v.position, {ToSnorm(v.normal.x), ToSnorm(v.normal.y), ToSnorm(v.normal.z), 0},
                        ToRgba8({v.color.r, v.color.g, v.color.b, v.color.a})});
  }
  std::vector<std::uint32_t> indices;
  auto count = static_cast<std::uint32_t>(mesh.vertices.size());
  const auto& in = mesh.indices;
  for (std::size_t i = 0; i + 2 < in.size(); i += 3) {
    if (in[i] < count && in[i + 1] < count && in[i + 2] < count) indices.insert(indices.end(), {in[i], in[i + 1], in[i + 2]});
  }
  // Counts what survived the check, not the source's indices. A mesh with no triangle left has 0
  // here, and DrawInstances skips it.
  gpu.indexCount = static_cast<int>(indices.size());

  glGenVertexArrays(1, &gpu.vertexArray);
  glGenBuffers(1, &gpu.vertexBuffer);
  glGenBuffers(1, &gpu.indexBuffer);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
  // The vertex array remembers its element buffer, so this bind has to happen while it is bound
  // and stay in place until it is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));
  // Switches the per-instance attributes on without giving them data; InstanceBatch::BindRun must
  // point them at a run before each draw.
  InstanceBatch::EnableInstanceAttributes();
  glBindVertexArray(0);
  return gpu;
}

// Leaves the old names in gpu, so the entry must be dropped right after, as the cache does.
void Release(GpuMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vertexArray);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
}

}  // namespace

MeshCache::~MeshCache() { cache_.Clear(Release); }

// The mesh must not be null, as a miss dereferences it. The reference survives later insertions,
// but not the copy's eviction in EndFrame.
GpuMesh& MeshCache::Get(const engine::MeshPtr& mesh) { return cache_.Get(mesh, Upload); }

// Call once per frame, as eviction is counted in these calls. Sweeps come every 60 frames and free
// copies unused for more than 300: one last used at frame 10 survives the sweep at 300 and goes at
// 360.
void MeshCache::EndFrame() { cache_.EndFrame(Release); }

}  // namespace render::detail
