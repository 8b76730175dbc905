#include "render/detail/texture_cache.h"

#include <vector>

namespace render::detail {

GLuint CreateTexture(int width, int height, GLenum format, const void* pixels, bool mipmaps) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLint internal = format == GL_RED ? GL_R8 : GL_RGBA8;
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

TextureCache::TextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = CreateTexture(1, 1, GL_RGBA, white, false);
}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture);
  glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const engine::SpritePtr& sprite) {
  if (!sprite || sprite->width <= 0 || sprite->height <= 0 ||
      sprite->rgba.size() < static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height) * 4) {
    return white_;
  }
  auto it = entries_.find(sprite.get());
  if (it == entries_.end()) {
    // Premultiplied so filtering never bleeds the colour of transparent texels into edges.
    std::vector<std::uint8_t> premultiplied(sprite->rgba.begin(),
                                            sprite->rgba.begin() + static_cast<std::ptrdiff_t>(sprite->width) *
                                                                       sprite->height * 4);
    for (std::size_t i = 0; i < premultiplied.size(); i += 4) {
      unsigned a = premultiplied[i + 3];
      for (std::size_t c = 0; c < 3; ++c) premultiplied[i + c] = static_cast<std::uint8_t>((premultiplied[i + c] * a + 127) / 255);
    }
    Entry entry{sprite, CreateTexture(sprite->width, sprite->height, GL_RGBA, premultiplied.data(), true), frame_};
    it = entries_.emplace(sprite.get(), std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
}

void TextureCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > EVICT_AFTER_FRAMES) {
      glDeleteTextures(1, &it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace render::detail
