/*
 * Turns sprite pixels into GL textures and hands out their names. Get screens a sprite, then
 * passes it to the cache together with Upload, which premultiplies a copy of the pixels before
 * CreateTexture sends them to GL. Release is the matching deleter, handed to the cache at the end
 * of a frame and on destruction.
 */
#include "render/detail/texture_cache.h"

#include <vector>

namespace render::detail {

namespace {

void Release(GLuint& texture) { glDeleteTextures(1, &texture); }

GLuint Upload(const engine::Sprite& sprite) {
  // Premultiplied so filtering never bleeds the colour of transparent texels into edges.
  std::size_t bytes = static_cast<std::size_t>(sprite.width) * static_cast<std::size_t>(sprite.height) * 4;
  std::vector<std::uint8_t> premultiplied(sprite.rgba.begin(), sprite.rgba.begin() + static_cast<std::ptrdiff_t>(bytes));
  for (std::size_t i = 0; i < bytes; i += 4) {
    unsigned a = premultiplied[i + 3];
    for (std::size_t c = 0; c < 3; ++c) {
      // Adding 127 rounds to the nearest value: 3 at alpha 130 gives 517 / 255 = 2, where plain
      // division gives 1.
      premultiplied[i + c] = static_cast<std::uint8_t>((premultiplied[i + c] * a + 127) / 255);
    }
  }
  return CreateTexture(sprite.width, sprite.height, GL_RGBA, premultiplied.data(), true);
}

}  // namespace

GLuint CreateTexture(int width, int height, GLenum format, const void* pixels, bool mipmaps) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Rows are tightly packed. With GL's default alignment of 4, a red row of 5 texels would be read
  // as if 3 padding bytes followed it.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLint internal = format == GL_RED ? GL_R8 : GL_RGBA8;
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // A mipmap filter on a texture without its smaller levels would make it incomplete, and it would
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

TextureCache::TextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  // Kept outside the cache, so EndFrame cannot release it and Size() does not count it; the
  // destructor deletes it separately.
  white_ = CreateTexture(1, 1, GL_RGBA, white, false);
}

TextureCache::~TextureCache() {
  cache_.Clear(Release);
  glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const engine::SpritePtr& sprite) {
  // Upload copies width * height * 4 bytes without checking, so a short pixel array has to be
  // stopped here. A longer one passes and its tail is ignored.
  if (!sprite || sprite->width <= 0 || sprite->height <= 0 ||
      sprite->rgba.size() < static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height) * 4) {
    return white_;
  }
  return cache_.Get(sprite, Upload);
}

void TextureCache::EndFrame() { cache_.EndFrame(Release); }

}  // namespace render::detail
