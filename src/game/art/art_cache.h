// ArtCache: each procedural sprite or mesh is made once per process and then shared by every
// scene that shows it; both are immutable, so sharing is safe. Used on the main thread, where
// all of the game's art is made.
//   static ArtCache<engine::SpritePtr> cache;
//   return cache.Get(static_cast<int>(icon), [icon] { return PaintIcon(icon); });
//   engine::MeshPtr SelectorMesh() { return MadeOnce<BuildSelectorMesh>(); }   // no key
//   engine::MeshPtr RockMesh(std::uint32_t seed) { return MadeOncePer<BuildRockMesh>(seed); }
#pragma once
#include <cstdint>
#include <unordered_map>

namespace art {

template <class Shared>
class ArtCache {
 public:
  // What was made for `key`, making it with make() the first time.
  template <class Make>
  Shared Get(std::int64_t key, const Make& make) {
    Shared& made = items[key];
    if (!made) made = make();
    return made;
  }

 private:
  std::unordered_map<std::int64_t, Shared> items;
};

// What Make() returns, made on the first call only.
template <auto Make>
auto MadeOnce() {
  static const auto made = Make();
  return made;
}

// What Make(key) returns, made on the first call with that key only.
template <auto Make, class Key>
auto MadeOncePer(Key key) {
  static ArtCache<decltype(Make(key))> cache;
  return cache.Get(static_cast<std::int64_t>(key), [key] { return Make(key); });
}

}  // namespace art
