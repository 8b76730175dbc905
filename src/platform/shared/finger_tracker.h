// Turns a backend's fingers (a touch device id and a finger id) into the engine's small
// reused ids, the first finger down (or the mouse) being 0. Shared by the desktop and the
// browser; positions are mapped by PortraitFrame.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class PointerInput;
}

namespace platform {

struct PortraitFrame;

class FingerTracker {
 public:
  struct Key {
    std::int64_t device = 0;
    std::int64_t finger = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };

  // The lowest id not in use, kept until Release.
  int Press(Key key);
  // The id of a finger that is down, or nothing.
  std::optional<int> Find(Key key) const;
  // Frees the id; nothing for a finger that is not down.
  std::optional<int> Release(Key key);
  // Every finger up at once (the window lost focus): their ids, in press order.
  std::vector<int> ReleaseAll();
  // ReleaseAll, each finger cancelled where it was last seen (the window or tab lost focus).
  void CancelAll(engine::PointerInput& input);
  // Where a finger that is down was last seen, in the window's own units (y down).
  void Seen(int id, glm::vec2 window);
  // The window changed shape under fingers that stayed put: each finger down moves to where
  // its last point lies in the new frame, so what it holds stays under it. windowSize: the
  // window's new size in the units of Seen.
  void Remap(const PortraitFrame& frame, glm::vec2 windowSize, engine::PointerInput& input) const;

 private:
  struct Down {
    Key key;
    int id;
    glm::vec2 window{0};
  };
  std::vector<Down> down_;
};

}  // namespace platform
