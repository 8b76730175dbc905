// Bounding spheres laid out by coordinate, so testing one sphere against all of them runs as
// a tight loop the compiler can vectorise. Physics keeps one for triggers and one for solids.
//
//   list.Add(volume.BoundingSphere(), entryIndex);
//   list.ForEachMeeting(sphere, 0, [&](std::size_t entry) { ... });   // in the order added
//
// "Meeting" is Volume::BoundsMeet, computed the same way.
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include <glm/vec4.hpp>

namespace engine::detail {

class SphereList {
 public:
  void Clear() {
    x_.clear();
    y_.clear();
    z_.clear();
    radius_.clear();
    entries_.clear();
  }
  void Add(const glm::vec4& sphere, std::size_t entry) {
    x_.push_back(sphere.x);
    y_.push_back(sphere.y);
    z_.push_back(sphere.z);
    radius_.push_back(sphere.w);
    entries_.push_back(entry);
  }
  std::size_t Size() const { return entries_.size(); }
  std::size_t EntryAt(std::size_t i) const { return entries_[i]; }
  glm::vec4 SphereAt(std::size_t i) const { return {x_[i], y_[i], z_[i], radius_[i]}; }

  // Calls fn(entry) for each sphere from index `from` on that meets `sphere`, in order.
  template <class Fn>
  void ForEachMeeting(const glm::vec4& sphere, std::size_t from, Fn&& fn) const {
    bool meets[CHUNK];
    for (std::size_t start = from; start < Size(); start += CHUNK) {
      const std::size_t count = std::min(CHUNK, Size() - start);
      for (std::size_t k = 0; k < count; ++k) {
        const float dx = x_[start + k] - sphere.x;
        const float dy = y_[start + k] - sphere.y;
        const float dz = z_[start + k] - sphere.z;
        const float reach = sphere.w + radius_[start + k];
        meets[k] = dx * dx + dy * dy + dz * dz < reach * reach;
      }
      for (std::size_t k = 0; k < count; ++k) {
        if (meets[k]) fn(entries_[start + k]);
      }
    }
  }

 private:
  static constexpr std::size_t CHUNK = 64;
  std::vector<float> x_, y_, z_, radius_;
  std::vector<std::size_t> entries_;
};

}  // namespace engine::detail
