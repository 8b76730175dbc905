// GPU copies of sprites, keyed by the sprite's address. Sprites are immutable once built, so
// one upload serves every later frame; the cache holds a reference so the address stays
// unique, and lets go of sprites no frame has drawn for a while.
#pragma once
#include <cstdint>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/mesh.h"

namespace render::detail {

// A linear-filtered, edge-clamped 2D texture; mipmapped when asked.
GLuint CreateTexture(int width, int height, GLenum format, const void* pixels, bool mipmaps);

class TextureCache {
 public:
  static constexpr std::uint64_t EVICT_AFTER_FRAMES = 300;

  TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // A plain white texel, for quads without a sprite.
  GLuint White() const { return white_; }
  // The sprite's texture (premultiplied alpha); white for a missing or empty sprite.
  GLuint Get(const engine::SpritePtr& sprite);
  // Counts a frame and drops textures that went unused too long.
  void EndFrame();
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    engine::SpritePtr sprite;
    GLuint texture = 0;
    std::uint64_t lastUsed = 0;
  };

  std::unordered_map<const engine::Sprite*, Entry> entries_;
  GLuint white_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace render::detail
