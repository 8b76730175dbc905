/*
 * Gathers quads as four vertices each and draws any consecutive stretch of them as indexed
 * triangles. Add and AddShadow both go through Push, which writes the same colour and mode bytes
 * to all four corners. Upload sends the vertices and makes sure the shared index pattern is long
 * enough, so it must run between the last addition and the first Draw.
 */
#include "render/detail/quad_batch.h"

#include <algorithm>
#include <cstddef>

#include "render/detail/rgba8.h"

namespace render::detail {

QuadBatch::QuadBatch() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  // Not normalised, so the shader receives the mode as 0, 1 or 2; it divides the two core bytes by
  // 255 itself.
  glVertexAttribPointer(3, 3, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, params)));
  glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &indexBuffer_);
}

void QuadBatch::Add(const QuadCorners& corners, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
                    const engine::Color& color, QuadMode mode) {
  Push(corners, uvTopLeft, uvBottomRight, color, {static_cast<std::uint8_t>(mode), 0, 0, 0});
}

// Texture coordinates run over 0..1 because the shader turns them into distances from the quad's
// centre. The core is clamped to 0..1 and stored as bytes: 0.5 becomes 128, which the shader reads
// as about 0.502.
void QuadBatch::AddShadow(const QuadCorners& corners, glm::vec2 core, const engine::Color& color) {
  Push(corners, {0, 0}, {1, 1}, color,
       {static_cast<std::uint8_t>(QuadMode::SoftShadow), ToByte(core.x), ToByte(core.y), 0});
}

void QuadBatch::Push(const QuadCorners& corners, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
                     const engine::Color& color, std::array<std::uint8_t, 4> m) {
  auto rgba = ToRgba8(color);
  std::size_t at = vertices_.size();
  vertices_.resize(at + 4);
  Vertex* v = vertices_.data() + at;
  // Since v grows downwards, the bottom corners take uvBottomRight.y: with (0, 0) and (1, 1), the
  // bottom-left corner gets (0, 1) and the top-left gets (0, 0).
  v[0] = {corners[0], {uvTopLeft.x, uvBottomRight.y}, rgba, m};
  v[1] = {corners[1], uvBottomRight, rgba, m};
  v[2] = {corners[2], {uvBottomRight.x, uvTopLeft.y}, rgba, m};
  v[3] = {corners[3], uvTopLeft, rgba, m};
}

void QuadBatch::Upload() {
  // The element buffer binding further down is part of the vertex array's state, so vao_ has to be
  // bound before it.
  glBindVertexArray(vao_);
  vertexBuffer_.Upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
  if (Count() > indexedQuads_) {
    // The index pattern never changes: it is rewritten only when the batch outgrows it.
    indexedQuads_ = std::max(Count() * 2, 1024);
    std::vector<std::uint32_t> quadIndices;
    quadIndices.reserve(static_cast<std::size_t>(indexedQuads_) * 6);
    for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(indexedQuads_); ++q) {
      std::uint32_t b = q * 4;
      // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gives 4 5 6 and 6 7 4.
      quadIndices.insert(quadIndices.end(), {b, b + 1, b + 2, b + 2, b + 3, b});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadIndices.size() * sizeof(std::uint32_t)),
                 quadIndices.data(), GL_STATIC_DRAW);
  }
}

// The quads must lie within the last Upload, which also sized the index pattern. Six indices of
// four bytes per quad put firstQuad = 10 at byte 240.
void QuadBatch::Draw(int firstQuad, int count) const {
  if (count <= 0) return;
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<std::uintptr_t>(firstQuad) * 6 * sizeof(std::uint32_t)));
}

}  // namespace render::detail
