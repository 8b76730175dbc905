// Textured quads of a frame in one vertex stream: world sprites, contact shadows and the
// canvas. A per-vertex mode picks how the fragment shader colours a quad, so text, images
// and shadows share one program and break batches only where the image texture changes.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/colour.h"
#include "render/detail/stream_buffer.h"

namespace render::detail {

enum class QuadMode : std::uint8_t {
  Textured = 0,    // image texture × colour
  Text = 1,        // font atlas distance field, tinted
  SoftShadow = 2,  // a soft-edged rounded rectangle, no texture
};

// Corners in the order bottom-left, bottom-right, top-right, top-left.
using QuadCorners = std::array<glm::vec3, 4>;

class QuadBatch {
 public:
  QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;
  ~QuadBatch();

  void Clear() { vertices_.clear(); }
  int Count() const { return static_cast<int>(vertices_.size() / 4); }
  // `uvTopLeft` and `uvBottomRight` map the texture onto the quad (v grows downwards).
  void Add(const QuadCorners& corners, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, const engine::Color& color,
           QuadMode mode);
  // A SoftShadow quad, fully dark out to `core` (a fraction of its half-size on each axis)
  // and fading to nothing at its edges.
  void AddShadow(const QuadCorners& corners, glm::vec2 core, const engine::Color& color);
  void Upload();
  void Draw(int firstQuad, int count) const;

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    std::array<std::uint8_t, 4> color;
    std::array<std::uint8_t, 4> params;  // mode, then the shadow core on x and y (0..255)
  };

  void Push(const QuadCorners& corners, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, const engine::Color& color,
            std::array<std::uint8_t, 4> params);

  std::vector<Vertex> vertices_;
  int indexedQuads_ = 0;  // quads the static index pattern (0 1 2, 2 3 0, ...) covers
  StreamBuffer vertexBuffer_{GL_ARRAY_BUFFER};
  GLuint indexBuffer_ = 0;
  GLuint vao_ = 0;
};

}  // namespace render::detail
