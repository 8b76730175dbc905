// One base of a level file: a start, end or middle point of the road.
//   Data::Base b;  b.name = "base-2";  b.rot = 270;  b.x = -2;  b.y = 1;
//   // built at world (3 * x, 0, 3 * y) with yaw rot, before the world is turned
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Data {

struct Base {
  bool enabled = false;  // read only for a middle point; start and end are always built
  std::string name;      // template name: "base-1", "base-2" or "base-3", any letter case
  std::int32_t rot = 0;  // yaw in degrees at creation
  std::int32_t x = 0;    // column: world x = 3 * x
  std::int32_t y = 0;    // row on the board's depth axis: world z = 3 * y

  // 1, 2 or 3 for "base-1", "base-2" or "base-3" in any letter case, untrimmed; 0 for any
  // other name. The one rule for template names.
  static int TemplateNumber(std::string_view name);
};

}  // namespace Data
