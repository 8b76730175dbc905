// Signed distances to 2D shapes (negative inside), for drawing sprites with clean,
// resolution-independent edges. Combine with std::min (union) and std::max(a, -b) (cut b
// out of a); subtract a radius to thicken or round a shape.
//
//   float d = std::min(art::sdf::Circle(p, {0, 0}, 0.5f), art::sdf::Segment(p, a, b) - 0.1f);
#pragma once
#include <span>

#include <glm/vec2.hpp>

namespace art::sdf {

float Circle(glm::vec2 p, glm::vec2 centre, float radius);
// Distance to the segment a-b (never negative): subtract a half width for a stroke.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b);
// A box of half size `half` with corners rounded by `radius` (radius <= half).
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius = 0);
// A polygon given by its corners in either order; it need not be convex.
float Polygon(glm::vec2 p, std::span<const glm::vec2> corners);
// Distance to a circular arc from `fromDegrees` to `toDegrees` counter-clockwise (angles
// from +x towards +y): subtract a half width for a stroke with round ends.
float Arc(glm::vec2 p, glm::vec2 centre, float radius, float fromDegrees, float toDegrees);

}  // namespace art::sdf
