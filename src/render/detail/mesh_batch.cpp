/*
 * Collects meshes into one world-space vertex and index stream and draws parts of it. Append
 * transforms a mesh on the CPU, adds its vertices and surviving triangles, and returns the index
 * range they occupy. Upload then sends both arrays to the GPU, and Draw takes a returned range.
 * Ranges hold until Clear, after which new meshes start again at index 0.
 */
#include "render/detail/mesh_batch.h"

#include <cmath>
#include <cstddef>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "render/detail/rgba8.h"

namespace render::detail {

namespace {

// Maps -1..1 to -127..127, the range GL turns back into -1..1 for normalised signed bytes. The
// cast cuts towards zero, so the half added has the sign of the value: 0.3 gives 38.1, then 38.6,
// then 38, and -1 gives exactly -127.
std::int8_t ToSnorm(float v) {
  float scaled = std::clamp(v, -1.0f, 1.0f) * 127.0f;
  return static_cast<std::int8_t>(scaled + (scaled >= 0 ? 0.5f : -0.5f));
}

}  // namespace

MeshBatch::MeshBatch() {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Id());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  // Three of the four normal bytes are read; the fourth pads the normal so that the colour after
  // it stays on a four-byte boundary.
  glVertexAttribPointer(1, 3, GL_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

MeshBatch::~MeshBatch() { glDeleteVertexArrays(1, &vao_); }

void MeshBatch::Clear() {
  vertices_.clear();
  indices_.clear();
}

LocalBounds MeshBounds(const engine::Mesh& mesh) {
  if (mesh.vertices.empty()) return {};
  // Starting from inverted infinite bounds lets the first vertex replace both ends. An empty mesh
  // would keep them infinite, hence the early return.
  LocalBounds bounds{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
  for (const engine::MeshVertex& v : mesh.vertices) {
    bounds.min = glm::min(bounds.min, v.position);
    bounds.max = glm::max(bounds.max, v.position);
  }
  return bounds;
}

IndexRange MeshBatch::Append(const engine::Mesh& mesh, const glm::mat4& localToWorld, const engine::Color& material,
                             const glm::vec3* viewDirection) {
  // Normals go through the inverse transpose so scaled objects keep faces lit correctly.
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(localToWorld)));
  // Indices in the mesh count from its own first vertex, so base shifts them to where its vertices
  // land: with 100 vertices already stored, index 2 becomes 102.
  auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.resize(vertices_.size() + mesh.vertices.size());  // grows like push_back, writes in place
  Vertex* out = vertices_.data() + base;
  for (const engine::MeshVertex& v : mesh.vertices) {
    glm::vec3 n = normalMatrix * v.normal;
    float length = glm::length(n);
    // A zero normal stays zero instead of being divided by its length.
    if (length > 0) n /= length;
    engine::Color c{v.color.r * material.r, v.color.g * material.g, v.color.b * material.b, v.color.a * material.a};
    *out++ = {glm::vec3(localToWorld * glm::vec4(v.position, 1.0f)), {ToSnorm(n.x), ToSnorm(n.y), ToSnorm(n.z), 0},
              ToRgba8(c)};
  }
  // A triangle that names a missing vertex is dropped rather than read out of bounds.
  IndexRange range{static_cast<int>(indices_.size()), 0};
  const auto& in = mesh.indices;
  auto count = static_cast<std::uint32_t>(mesh.vertices.size());
  // Leftover indices that form no whole triangle are ignored: 8 indices give two triangles.
  for (std::size_t i = 0; i + 2 < in.size(); i += 3) {
    if (in[i] >= count || in[i + 1] >= count || in[i + 2] >= count) continue;
    if (viewDirection) {
      const auto& v = mesh.vertices;
      // The summed normals stand for the face and need no normalising, as just the sign of the dot
      // product counts. Faces seen edge-on give 0 and stay. The index check above must come first,
      // because this reads the vertices.
      glm::vec3 n = normalMatrix * (v[in[i]].normal + v[in[i + 1]].normal + v[in[i + 2]].normal);
      if (glm::dot(n, *viewDirection) > 0) continue;
    }
    indices_.insert(indices_.end(), {base + in[i], base + in[i + 1], base + in[i + 2]});
  }
  range.count = static_cast<int>(indices_.size()) - range.first;
  return range;
}

void MeshBatch::Upload() {
  glBindVertexArray(vao_);  // the index binding belongs to the vertex array
  vertexBuffer_.Upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
  indexBuffer_.Upload(indices_.data(), indices_.size() * sizeof(std::uint32_t));
}

void MeshBatch::Draw(IndexRange range) const {
  if (range.count <= 0) return;
  glBindVertexArray(vao_);
  // GL wants a byte offset, while range.first counts indices: 36 becomes byte 144.
  glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range.first) * sizeof(std::uint32_t)));
}

}  // namespace render::detail
