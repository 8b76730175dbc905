// Turns SDL's fingers (a touch device id and a finger id, positions normalised with y down)
// into the engine's: small reused ids, the first finger down (or the mouse) being 0, and
// pixel positions with the origin at the bottom-left.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

class FingerTracker {
 public:
  struct Key {
    std::int64_t device = 0;
    std::int64_t finger = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };

  // Normalised window coordinates (0..1, y down) to drawable pixels (y up).
  static glm::vec2 ToScreenPixels(float x, float y, int drawableWidth, int drawableHeight);

  // The lowest id not in use, kept until Release.
  int Press(Key key);
  // The id of a finger that is down, or nothing.
  std::optional<int> Find(Key key) const;
  // Frees the id; nothing for a finger that is not down.
  std::optional<int> Release(Key key);
  // Every finger up at once (the window lost focus): their ids, in press order.
  std::vector<int> ReleaseAll();

 private:
  struct Down {
    Key key;
    int id;
  };
  std::vector<Down> down_;
};

}  // namespace platform
