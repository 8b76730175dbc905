#include "game/level/ring_pad.h"

#include <utility>

namespace {

// The grid corner a base stands at on pad `along` of each edge: (x0 + along, y0) on the south
// and north edges, (x0, y0 + along) on the west and east ones.
struct EdgeCorner {
  int x0;
  int y0;
  bool alongX;
};
constexpr EdgeCorner EDGE_CORNERS[] = {{-2, -2, true}, {-2, -1, false}, {-1, 2, true}, {2, -2, false}};

}  // namespace

RingPad RingPad::FromIndex(int index) { return {index / PER_EDGE, index % PER_EDGE}; }

std::optional<RingPad> RingPad::Of(const Data::Base& base) {
  if (base.rot % 90 != 0) return std::nullopt;
  const int edge = ((base.rot / 90) % 4 + 4) % 4;
  const EdgeCorner& c = EDGE_CORNERS[edge];
  const int along = c.alongX ? base.x - c.x0 : base.y - c.y0;
  const int across = c.alongX ? base.y - c.y0 : base.x - c.x0;
  if (across != 0 || along < 0 || along >= PER_EDGE) return std::nullopt;
  return RingPad{edge, along};
}

int RingPad::FedColumn() const {
  switch (edge) {
    case 1:
      return 0;
    case 3:
      return PER_EDGE - 1;
    default:
      return along;
  }
}

int RingPad::FedRow() const {
  switch (edge) {
    case 0:
      return 0;
    case 2:
      return PER_EDGE - 1;
    default:
      return along;
  }
}

Data::Base RingPad::Base(std::string templateName) const {
  const EdgeCorner& c = EDGE_CORNERS[edge];
  Data::Base base;
  base.enabled = true;
  base.name = std::move(templateName);
  base.rot = Yaw();
  base.x = c.alongX ? c.x0 + along : c.x0;
  base.y = c.alongX ? c.y0 : c.y0 + along;
  return base;
}
