/*
 * Converts between a level record and the compact choices that matter for play. Of reduces a
 * record to pads, counts and a rock mask, and Record builds one back. Both rely on SHAPE_OF_PIECE,
 * which groups the scene's pieces by shape. The round trip keeps how many copies of a shape are
 * offered, not which ones.
 */
#include "game/level/level_layout.h"

#include "game/board/floating_pieces.h"

namespace {

// The shape index of each floating piece, by runs of equal open sides in the scene's order.
constexpr std::array<int, std::size(FloatingPieces::ALL)> ShapeIndices() {
  std::array<int, std::size(FloatingPieces::ALL)> shapes{};
  int shape = 0;
  for (std::size_t i = 1; i < shapes.size(); ++i) {
    if (FloatingPieces::ALL[i].openSides != FloatingPieces::ALL[i - 1].openSides) ++shape;
    shapes[i] = shape;
  }
  return shapes;
}
constexpr auto SHAPE_OF_PIECE = ShapeIndices();
static_assert(SHAPE_OF_PIECE.back() == LevelLayout::SHAPES - 1, "the scene's pieces come in four shapes");

// The + 4 lifts negative remainders: -90 gives -1, then 3.
int Quarter(int degrees) { return ((degrees / 90) % 4 + 4) % 4; }

}  // namespace

int LevelLayout::Copies(int shape) {
  int copies = 0;
  for (int s : SHAPE_OF_PIECE) copies += s == shape ? 1 : 0;
  return copies;
}

unsigned LevelLayout::OpenSides(int shape) {
  for (std::size_t i = 0; i < SHAPE_OF_PIECE.size(); ++i) {
    if (SHAPE_OF_PIECE[i] == shape) return FloatingPieces::ALL[i].openSides;
  }
  return 0;
}

std::optional<LevelLayout> LevelLayout::Of(const Data::Level& level) {
  LevelLayout layout;
  layout.start = RingPad::Of(level.startPoint);
  layout.end = RingPad::Of(level.endPoint);
  if (level.middlePoint.enabled) layout.middle = RingPad::Of(level.middlePoint);
  if (!layout.start || !layout.end || (level.middlePoint.enabled && !layout.middle) || level.rot % 90 != 0) {
    return std::nullopt;
  }
  layout.yawTurns = Quarter(level.rot);
  for (std::size_t i = 0; i < SHAPE_OF_PIECE.size(); ++i) {
    if (!level.Hides(FloatingPieces::ALL[i].name)) ++layout.offered[SHAPE_OF_PIECE[i]];
  }
  for (const Data::Cell& rock : level.blocked) {
    // Checked before the shift, because column 4 in row 0 would otherwise set the bit of column 0,
    // row 1.
    if (rock.column < 0 || rock.column >= RingPad::PER_EDGE || rock.row < 0 || rock.row >= RingPad::PER_EDGE) {
      return std::nullopt;
    }
    // Column 2, row 1 sets bit 6. A rock listed twice sets the same bit, so the repeat is lost.
    layout.rocks |= static_cast<std::uint16_t>(1u << (rock.column + RingPad::PER_EDGE * rock.row));
  }
  return layout;
}

std::optional<Data::Level> LevelLayout::Record() const {
  if (!start || !end) return std::nullopt;
  Data::Level level;
  level.rot = 90 * yawTurns;
  level.startPoint = start->Base("base-1");
  level.endPoint = end->Base("base-2");
  if (middle) level.middlePoint = middle->Base("base-3");
  std::array<int, SHAPES> kept = offered;
  for (std::size_t i = 0; i < SHAPE_OF_PIECE.size(); ++i) {
    // Counts down through the scene's order: with 2 of 4 copies offered, the first two stay and
    // the other two go on the black list.
    int& left = kept[SHAPE_OF_PIECE[i]];
    if (left > 0) {
      --left;
    } else {
      level.blackList.push_back(FloatingPieces::ALL[i].name);
    }
  }
  for (int cell = 0; cell < CELLS; ++cell) {
    if (rocks & (1u << cell)) level.blocked.push_back({cell % RingPad::PER_EDGE, cell / RingPad::PER_EDGE});
  }
  return level;
}
