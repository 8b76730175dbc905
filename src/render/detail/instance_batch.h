// Per-object data of a frame's mesh draws in one stream: where each instance stands (an
// affine model matrix and its normal matrix) and its material colour. Draws of one mesh
// take a run of consecutive instances.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/colour.h"
#include "render/detail/stream_buffer.h"

namespace render::detail {

class InstanceBatch {
 public:
  static constexpr GLuint FIRST_ATTRIBUTE = 3;  // locations 3..9; 0..2 are the mesh's own
  static constexpr GLuint ATTRIBUTE_COUNT = 7;

  // In a mesh's vertex array being set up: the instance attributes advance per instance.
  static void EnableInstanceAttributes();

  void Clear() { instances_.clear(); }
  int Count() const { return static_cast<int>(instances_.size()); }
  // Returns the new instance's index.
  int Add(const glm::mat4& localToWorld, const engine::Color& material);
  void Upload();
  // Points the bound vertex array's instance attributes at the run starting at `first`.
  void BindRun(int first) const;

 private:
  struct Instance {
    std::array<glm::vec4, 3> modelRows;     // world = rows . (position, 1)
    std::array<glm::vec3, 3> normalColumns;
    std::array<std::uint8_t, 4> tint;
  };

  std::vector<Instance> instances_;
  StreamBuffer buffer_{GL_ARRAY_BUFFER};
};

}  // namespace render::detail
