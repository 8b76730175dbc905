// One board cell of a level file, as its "blocked" list names it: column 0 lies at x = -4.5,
// row 0 at z = -4.5, both growing by 3 per cell, in the board's frame before the level turns
// it. Named apart from a base's x and y, which are ring corners from -2 to 2.
//   Data::Cell rock;  rock.column = 1;  rock.row = 2;   // {"column": 1, "row": 2}
#pragma once
#include <cstdint>

namespace Data {

struct Cell {
  std::int32_t column = 0;
  std::int32_t row = 0;

  bool operator==(const Cell&) const = default;
};

}  // namespace Data
