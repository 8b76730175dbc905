// GPU textures of sprites (premultiplied alpha, mipmapped), one per sprite however many
// renderers show it.
#pragma once
#include <GLES3/gl3.h>

#include "engine/view/mesh.h"
#include "render/detail/resource_cache.h"

namespace render::detail {

// A linear-filtered, edge-clamped 2D texture; mipmapped when asked.
GLuint CreateTexture(int width, int height, GLenum format, const void* pixels, bool mipmaps);

class TextureCache {
 public:
  TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // A plain white texel, for quads without a sprite.
  GLuint White() const { return white_; }
  // The sprite's texture; white for a missing or malformed sprite.
  GLuint Get(const engine::SpritePtr& sprite);
  void EndFrame();
  std::size_t Size() const { return cache_.Size(); }
  const auto& Made() const { return cache_.Made(); }
  void NewScene() { cache_.NewScene(); }

 private:
  ResourceCache<engine::Sprite, GLuint> cache_;
  GLuint white_ = 0;
};

}  // namespace render::detail
