// GPU copies of immutable art (meshes, sprites) keyed by the art's address. The cache holds a
// reference to each source so an address is never reused while its copy lives. A copy asked
// for while a scene is live stays for that scene's life; once another scene is live, copies it
// has not asked for go when no frame has used them for EVICT_AFTER_FRAMES frames.
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace render::detail {

template <class Source, class Resource>
class ResourceCache {
 public:
  static constexpr std::uint64_t EVICT_AFTER_FRAMES = 300;
  static constexpr std::uint64_t SWEEP_EVERY_FRAMES = 60;

  // What making copies has cost since the cache began: how many, and their wall time.
  struct MakeCost {
    std::uint64_t count = 0;
    double milliseconds = 0;
  };

  // The copy of `source`, made by `make(const Source&)` on first use; marks it used.
  template <class Make>
  Resource& Get(const std::shared_ptr<const Source>& source, Make make) {
    auto it = entries_.find(source.get());
    if (it == entries_.end()) {
      auto start = std::chrono::steady_clock::now();
      it = entries_.emplace(source.get(), Entry{source, make(*source), frame_, scene_}).first;
      made_.count += 1;
      made_.milliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    it->second.lastUsed = frame_;
    it->second.scene = scene_;
    return it->second.resource;
  }

  // Another scene is live: what the last one asked for may go once unused.
  void NewScene() { ++scene_; }

  // Counts a frame; copies unused for too long go to `release(Resource&)`.
  template <class Release>
  void EndFrame(Release release) {
    ++frame_;
    if (frame_ % SWEEP_EVERY_FRAMES != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->second.scene != scene_ && frame_ - it->second.lastUsed > EVICT_AFTER_FRAMES) {
        release(it->second.resource);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }

  template <class Release>
  void Clear(Release release) {
    for (auto& [key, entry] : entries_) release(entry.resource);
    entries_.clear();
  }

  std::size_t Size() const { return entries_.size(); }
  std::uint64_t Frame() const { return frame_; }
  const MakeCost& Made() const { return made_; }

 private:
  struct Entry {
    std::shared_ptr<const Source> source;
    Resource resource;
    std::uint64_t lastUsed = 0;
    std::uint64_t scene = 0;  // the last scene that asked for it
  };

  std::unordered_map<const Source*, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t scene_ = 0;
  MakeCost made_;
};

}  // namespace render::detail
