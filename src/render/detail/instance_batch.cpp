/*
 * Packs each object's transform and colour into one CPU array, copies the array to the GPU in
 * Upload, and aims vertex attributes at a part of it for a draw. Instances must be added before
 * Upload to be drawn, and BindRun needs a bound vertex array in which EnableInstanceAttributes has
 * switched the attributes on.
 */
#include "render/detail/instance_batch.h"

#include <cstddef>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "render/detail/rgba8.h"

namespace render::detail {

void InstanceBatch::EnableInstanceAttributes() {
  for (GLuint i = 0; i < ATTRIBUTE_COUNT; ++i) {
    glEnableVertexAttribArray(FIRST_ATTRIBUTE + i);
    glVertexAttribDivisor(FIRST_ATTRIBUTE + i, 1);
  }
}

int InstanceBatch::Add(const glm::mat4& m, const engine::Color& material) {
  // Normals go through the inverse transpose so scaled objects keep their faces lit right.
  glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(m)));
  // glm indexes by column first, so m[0][0], m[1][0], m[2][0], m[3][0] is the top row. The bottom
  // row is left out because an affine matrix has 0 0 0 1 there.
  instances_.push_back({{glm::vec4(m[0][0], m[1][0], m[2][0], m[3][0]), glm::vec4(m[0][1], m[1][1], m[2][1], m[3][1]),
                         glm::vec4(m[0][2], m[1][2], m[2][2], m[3][2])},
                        {normal[0], normal[1], normal[2]},
                        ToRgba8(material)});
  return Count() - 1;
}

void InstanceBatch::Upload() { buffer_.Upload(instances_.data(), instances_.size() * sizeof(Instance)); }

// OpenGL ES 3.0 draws take no base instance, so the run's start goes into the attribute offsets:
// with 88-byte instances, first = 10 starts reading at byte 880.
void InstanceBatch::BindRun(int first) const {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
  auto at = [first](std::size_t field) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * sizeof(Instance) + field);
  };
  GLsizei stride = sizeof(Instance);
  for (GLuint row = 0; row < 3; ++row) {
    glVertexAttribPointer(FIRST_ATTRIBUTE + row, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Instance, modelRows) + row * sizeof(glm::vec4)));
    glVertexAttribPointer(FIRST_ATTRIBUTE + 3 + row, 3, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Instance, normalColumns) + row * sizeof(glm::vec3)));
  }
  glVertexAttribPointer(FIRST_ATTRIBUTE + 6, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Instance, tint)));
}

}  // namespace render::detail
