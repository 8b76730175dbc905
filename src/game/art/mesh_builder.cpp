/*
 * Collects coloured triangles and turns them into a mesh. The shapes break down into Triangle
 * calls, directly or through Quad, Polygon and Loft, and Triangle alone applies the current
 * transform and writes to vertices_ and indices_. Shapes therefore work in local coordinates, and
 * a transform must be pushed before the shape it should move and popped after it. Corners run
 * counter-clockwise as seen from outside; the Facing variants work out that order from an outward
 * hint.
 */
#include "game/art/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/matrix.hpp>

#include "game/art/palette.h"

namespace art {

namespace {

glm::vec4 ToVec4(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

// Any unit vector at right angles to `d`.
glm::vec3 Perpendicular(glm::vec3 d) {
  // The cross product with a nearly parallel helper would be close to zero and could not be
  // normalised well, so steep directions use the x axis. This expects `d` to have unit length.
  glm::vec3 helper = std::abs(d.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  return glm::normalize(glm::cross(d, helper));
}

}  // namespace

// The new matrix is multiplied on the right, so it acts inside the frame already in force: points
// go through `m` first, then through the outer transforms.
void MeshBuilder::PushTransform(const glm::mat4& m) { transforms_.push_back(transforms_.back() * m); }

// The bottom matrix is never removed, so a surplus pop does nothing and transforms_.back() stays
// valid.
void MeshBuilder::PopTransform() {
  if (transforms_.size() > 1) transforms_.pop_back();
}

glm::vec3 MeshBuilder::Place(glm::vec3 p) const { return glm::vec3(transforms_.back() * glm::vec4(p, 1)); }

// A negative determinant means that the transform turns the space inside out, as a scale of -1
// along one axis does.
bool MeshBuilder::Mirrored() const { return glm::determinant(glm::mat3(transforms_.back())) < 0; }

void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, const engine::Color& color) {
  glm::vec3 pa = Place(a);
  glm::vec3 pb = Place(b);
  glm::vec3 pc = Place(c);
  // Mirroring reverses the winding; without this swap the normal would point into the shape.
  if (Mirrored()) std::swap(pb, pc);
  // Taken from the placed points, so the normal is right under uneven scaling too. Its length is
  // twice the triangle's area.
  glm::vec3 n = glm::cross(pb - pa, pc - pa);
  float length = glm::length(n);
  // Relative test: tiny but well-shaped triangles (the grass ring at scale 1) are kept.
  float scale = std::max({glm::length(pb - pa), glm::length(pc - pa), 1e-20f});
  // A right triangle with legs of 0.001 has length 1e-6 against a limit near 2e-12 at most, and is
  // kept; one with two equal corners has length 0 and is dropped. The negated test drops NaN as
  // well.
  if (!(length > scale * scale * 1e-6f)) return;
  n /= length;
  auto base = static_cast<std::uint32_t>(vertices_.size());
  glm::vec4 col = ToVec4(color);
  // The corners are not shared with other triangles, so each facet keeps its own flat normal and
  // colour.
  vertices_.push_back({pa, n, col});
  vertices_.push_back({pb, n, col});
  vertices_.push_back({pc, n, col});
  indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

// `outward` is in local coordinates, like the corners, and only its side of the triangle matters,
// not its length. At right angles to the normal, the given order is kept.
void MeshBuilder::TriangleFacing(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward,
                                 const engine::Color& color) {
  if (glm::dot(glm::cross(b - a, c - a), outward) >= 0) {
    Triangle(a, b, c, color);
  } else {
    Triangle(a, c, b, color);
  }
}

void MeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const engine::Color& color) {
  Triangle(a, b, c, color);
  Triangle(a, c, d, color);
}

void MeshBuilder::QuadFacing(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward,
                             const engine::Color& color) {
  // Adding the normals of both halves still gives a direction when two corners coincide and one
  // half has no area, or when the quad is slightly bent. Either order below splits it along the
  // same diagonal, a to c.
  glm::vec3 n = glm::cross(b - a, c - a) + glm::cross(c - a, d - a);
  if (glm::dot(n, outward) >= 0) {
    Quad(a, b, c, d, color);
  } else {
    Quad(a, d, c, b, color);
  }
}

// A fan from the first corner, so the ring should be convex. Fewer than three points add nothing.
void MeshBuilder::Polygon(std::span<const glm::vec3> ring, const engine::Color& color) {
  for (std::size_t i = 1; i + 1 < ring.size(); ++i) Triangle(ring[0], ring[i], ring[i + 1], color);
}

// Makes two faces, each half the thickness from the ring, and no wall between their edges. The
// back takes the points in reverse so that it faces the other way.
void MeshBuilder::Plate(std::span<const glm::vec3> ring, float thickness, const engine::Color& color) {
  if (ring.size() < 3) return;
  glm::vec3 n(0);
  for (std::size_t i = 1; i + 1 < ring.size(); ++i) n += glm::cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
  // A ring without area has no normal; going on would divide by zero in normalize.
  if (glm::length(n) <= 0) return;
  glm::vec3 offset = glm::normalize(n) * (thickness * 0.5f);
  std::vector<glm::vec3> front;
  std::vector<glm::vec3> back;
  for (const glm::vec3& p : ring) front.push_back(p + offset);
  for (auto it = ring.rbegin(); it != ring.rend(); ++it) back.push_back(*it - offset);
  Polygon(front, color);
  Polygon(back, color);
}

// Both rings must run counter-clockwise seen from the upper side, with matching points at the same
// index; that makes the wall face outward. Surplus points of the longer ring are ignored. Where
// one ring shrinks to a point, Triangle drops the empty half of each quad.
void MeshBuilder::Loft(std::span<const glm::vec3> lower, std::span<const glm::vec3> upper,
                       const engine::Color& color) {
  std::size_t n = std::min(lower.size(), upper.size());
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = (i + 1) % n;
    Quad(lower[i], lower[j], upper[j], upper[i], color);
  }
}

void MeshBuilder::Box(glm::vec3 center, glm::vec3 size, const engine::Color& color) {
  Box(center, size, color, color);
}

void MeshBuilder::Box(glm::vec3 center, glm::vec3 size, const engine::Color& color, const engine::Color& top) {
  glm::vec3 h = size * 0.5f;
  float x0 = center.x - h.x, x1 = center.x + h.x;
  float y0 = center.y - h.y, y1 = center.y + h.y;
  float z0 = center.z - h.z, z1 = center.z + h.z;
  // The corners run counter-clockwise seen from above, as Loft needs; the bottom reverses them to
  // face down.
  std::array<glm::vec3, 4> lower{glm::vec3(x1, y0, z1), glm::vec3(x1, y0, z0), glm::vec3(x0, y0, z0),
                                 glm::vec3(x0, y0, z1)};
  std::array<glm::vec3, 4> upper{glm::vec3(x1, y1, z1), glm::vec3(x1, y1, z0), glm::vec3(x0, y1, z0),
                                 glm::vec3(x0, y1, z1)};
  Loft(lower, upper, color);
  Polygon(upper, top);
  std::array<glm::vec3, 4> bottom{lower[3], lower[2], lower[1], lower[0]};
  Polygon(bottom, color);
}

std::vector<glm::vec3> MeshBuilder::RegularRing(int sides, float radius, float y, float phaseDegrees) {
  std::vector<glm::vec3> ring;
  ring.reserve(static_cast<std::size_t>(sides));
  for (int i = 0; i < sides; ++i) {
    float a = glm::radians(phaseDegrees) + glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    // The minus sign on z makes the ring counter-clockwise seen from above, since x turns towards
    // -z in that sense. With 4 sides and a phase of 45 the first corner is at (0.707, -0.707)
    // times the radius in x and z.
    ring.emplace_back(radius * std::cos(a), y, -radius * std::sin(a));
  }
  return ring;
}

void MeshBuilder::Column(int sides, float bottomRadius, float topRadius, float y0, float y1,
                         const engine::Color& side, const engine::Color& cap, float phase) {
  std::vector<glm::vec3> lower = RegularRing(sides, bottomRadius, y0, phase);
  std::vector<glm::vec3> upper = RegularRing(sides, topRadius, y1, phase);
  Loft(lower, upper, side);
  // A radius of 0 makes a cone's tip, which needs no cap.
  if (topRadius > 0) Polygon(upper, cap);
  if (bottomRadius > 0) {
    std::reverse(lower.begin(), lower.end());
    Polygon(lower, side);
  }
}

void MeshBuilder::Limb(glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides,
                       const engine::Color& color) {
  glm::vec3 axis = to - from;
  float length = glm::length(axis);
  // Leaves before the division when both ends coincide.
  if (length <= 0) return;
  axis /= length;
  glm::vec3 u = Perpendicular(axis);
  glm::vec3 v = glm::cross(axis, u);
  std::vector<glm::vec3> lower;
  std::vector<glm::vec3> upper;
  for (int i = 0; i < sides; ++i) {
    float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    // Counter-clockwise about the axis, matching Loft's expectation for "up" = axis.
    glm::vec3 dir = u * std::cos(a) + v * std::sin(a);
    lower.push_back(from + dir * fromRadius);
    upper.push_back(to + dir * toRadius);
  }
  for (int i = 0; i < sides; ++i) {
    int j = (i + 1) % sides;
    // Points from the axis to the middle of this side, scaled; `from` is subtracted twice because
    // two ring points are added.
    glm::vec3 outward = lower[static_cast<std::size_t>(i)] + lower[static_cast<std::size_t>(j)] - 2.0f * from;
    QuadFacing(lower[static_cast<std::size_t>(i)], lower[static_cast<std::size_t>(j)],
               upper[static_cast<std::size_t>(j)], upper[static_cast<std::size_t>(i)], outward, color);
  }
  for (int i = 1; i + 1 < sides; ++i) {
    auto k = static_cast<std::size_t>(i);
    glm::vec3 n = glm::cross(lower[k] - lower[0], lower[k + 1] - lower[0]);
    // A normal along the axis points into the limb at `from` but out of it at `to`, so the two
    // caps take opposite orders.
    if (glm::dot(n, axis) > 0) {
      Triangle(lower[0], lower[k + 1], lower[k], color);
      Triangle(upper[0], upper[k], upper[k + 1], color);
    } else {
      Triangle(lower[0], lower[k], lower[k + 1], color);
      Triangle(upper[0], upper[k + 1], upper[k], color);
    }
  }
}

// Starts from an icosahedron, splits each face into four per subdivision and pushes every new
// point out to the unit sphere, so 2 subdivisions give 20 * 16 = 320 faces. Only then are the
// points jittered, scaled by the radii and moved to the centre. The random draws come in a fixed
// order, one per point and then one per face, so changing the subdivisions changes the whole look.
void MeshBuilder::Blob(glm::vec3 center, glm::vec3 radii, float jitter, int subdivisions, Prng& rng,
                       const BlobStyle& style) {
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  std::vector<glm::vec3> points{{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  std::vector<std::array<std::uint32_t, 3>> faces{{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                  {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                  {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                  {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  for (glm::vec3& p : points) p = glm::normalize(p);
  for (int s = 0; s < subdivisions; ++s) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
    auto midpoint = [&](std::uint32_t a, std::uint32_t b) {
      // The two faces at an edge name its ends in opposite order; sorting them makes both find the
      // same midpoint. A second copy would get its own jitter and tear the surface open.
      auto key = std::minmax(a, b);
      auto found = midpoints.find(key);
      if (found != midpoints.end()) return found->second;
      points.push_back(glm::normalize(points[a] + points[b]));
      auto index = static_cast<std::uint32_t>(points.size() - 1);
      midpoints.emplace(key, index);
      return index;
    };
    std::vector<std::array<std::uint32_t, 3>> finer;
    for (const auto& f : faces) {
      std::uint32_t ab = midpoint(f[0], f[1]);
      std::uint32_t bc = midpoint(f[1], f[2]);
      std::uint32_t ca = midpoint(f[2], f[0]);
      finer.push_back({f[0], ab, ca});
      finer.push_back({f[1], bc, ab});
      finer.push_back({f[2], ca, bc});
      finer.push_back({ab, bc, ca});
    }
    faces = std::move(finer);
  }
  std::vector<glm::vec3> placed;
  placed.reserve(points.size());
  // A jitter of 0.1 puts a point between 0.9 and 1.1 times its distance from the centre.
  for (glm::vec3 p : points) placed.push_back(center + p * radii * (1.0f + rng.Range(-jitter, jitter)));
  for (const auto& f : faces) {
    // Wind each face outward as judged on the unit sphere, before the jitter.
    bool outward = glm::dot(glm::cross(points[f[1]] - points[f[0]], points[f[2]] - points[f[0]]), points[f[0]]) > 0;
    glm::vec3 a = placed[f[0]];
    glm::vec3 b = placed[outward ? f[1] : f[2]];
    glm::vec3 c = placed[outward ? f[2] : f[1]];
    glm::vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    // Judged on the jittered facet in the blob's own space, before any transform. A topNormalY of
    // 0.5 gives the top colour to facets tilted less than 60 degrees from level.
    bool top = len > 0 && n.y / len > style.topNormalY;
    float shade = 1.0f + rng.Range(-style.shadeJitter, style.shadeJitter);
    Triangle(a, b, c, Palette::Shade(top ? style.top : style.color, shade));
  }
}

// Each profile point is a radius and a height, listed from bottom to top so that the walls face
// outward. Fewer than two points or no colours add nothing.
void MeshBuilder::Lathe(std::span<const glm::vec2> profile, int sides, std::span<const engine::Color> colours,
                        float phase) {
  if (profile.size() < 2 || colours.empty()) return;
  std::vector<std::vector<glm::vec3>> rings;
  for (glm::vec2 rp : profile) rings.push_back(RegularRing(sides, rp.x, rp.y, phase));
  for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
    // The last colour serves the remaining bands: with 5 points and 2 colours, band 0 takes the
    // first and bands 1 to 3 the second.
    Loft(rings[i], rings[i + 1], colours[std::min(i, colours.size() - 1)]);
  }
  if (profile.back().x > 0) Polygon(rings.back(), colours.back());
  if (profile.front().x > 0) {
    std::vector<glm::vec3> bottom(rings.front().rbegin(), rings.front().rend());
    Polygon(bottom, colours.front());
  }
}

// Copies the collected data, so the builder can go on adding shapes without changing a mesh
// already built.
engine::MeshPtr MeshBuilder::Build(std::string name) const {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = std::move(name);
  mesh->vertices = vertices_;
  mesh->indices = indices_;
  return mesh;
}

}  // namespace art
