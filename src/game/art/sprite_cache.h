// SpriteCache: each procedural sprite is painted once per process and then shared by every
// scene that shows it; sprites are immutable, so sharing is safe. Used on the main thread,
// where all of the game's art is made.
//   static SpriteCache cache;
//   return cache.Get(static_cast<int>(icon), [icon] { return PaintIcon(icon); });
#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/view/mesh.h"

namespace art {

class SpriteCache {
 public:
  // The sprite painted for `key`, painting it with paint() the first time.
  template <class Paint>
  engine::SpritePtr Get(std::int64_t key, const Paint& paint) {
    engine::SpritePtr& sprite = sprites[key];
    if (!sprite) sprite = paint();
    return sprite;
  }

 private:
  std::unordered_map<std::int64_t, engine::SpritePtr> sprites;
};

}  // namespace art
