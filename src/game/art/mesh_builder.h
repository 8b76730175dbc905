// Collects flat-shaded, vertex-coloured triangles into an engine mesh. Every face gets its
// own vertices carrying the face normal, which gives the faceted low-poly look under one sun.
//
//   art::MeshBuilder b;
//   b.Box({0, 0.1f, 0}, {1, 0.2f, 1}, Palette::STONE);
//   b.PushTransform(glm::translate(glm::mat4(1), {0, 0.2f, 0}));
//   b.Column(6, 0.3f, 0.0f, 0, 0.5f, Palette::MAGIC, Palette::MAGIC);   // a cone
//   b.PopTransform();
//   engine::MeshPtr mesh = b.Build("Shrine");
//
// Winding: triangles turn counter-clockwise about their outward normal (right-hand rule).
// Under the engine camera (x right, y up, looking along +z) front faces therefore appear
// clockwise on screen; a culling renderer keeps clockwise faces. Mirroring transforms are
// allowed: the builder swaps the winding itself so normals stay outward.
#pragma once
#include <span>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/colour.h"
#include "engine/view/mesh.h"
#include "game/art/prng.h"

namespace art {

// How a jittered ball is coloured: faces whose normal points up steeper than
// `topNormalY` take `top`; each face's brightness varies by up to ±`shadeJitter`.
struct BlobStyle {
  engine::Color color;
  engine::Color top = color;
  float topNormalY = 2.0f;  // above 1: no top colour
  float shadeJitter = 0.05f;
};

class MeshBuilder {
 public:
  // Later shapes are placed through `m` (applied after the current placement) until the
  // matching PopTransform.
  void PushTransform(const glm::mat4& m);
  void PopTransform();

  // Degenerate triangles are dropped, so every emitted normal is unit length.
  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, const engine::Color& color);
  // The same triangle, its winding chosen so that its normal points along `outward`.
  void TriangleFacing(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward, const engine::Color& color);
  // A planar quad a-b-c-d, counter-clockwise about its outward side.
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const engine::Color& color);
  // The same quad, its winding chosen so that its normal points along `outward`.
  void QuadFacing(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward, const engine::Color& color);
  // A convex polygon, counter-clockwise about its outward side, as a fan.
  void Polygon(std::span<const glm::vec3> ring, const engine::Color& color);
  // A thin two-sided convex plate (wings, tails): the polygon `ring` shown from both sides,
  // its faces `thickness` apart so that they never fight for depth.
  void Plate(std::span<const glm::vec3> ring, float thickness, const engine::Color& color);
  // Side faces between two closed rings of equal length, both turning counter-clockwise
  // about +y (from +x towards -z, as RegularRing makes them), `upper` above `lower`. No caps.
  void Loft(std::span<const glm::vec3> lower, std::span<const glm::vec3> upper, const engine::Color& color);
  // An axis-aligned box; `top` colours the +y face.
  void Box(glm::vec3 center, glm::vec3 size, const engine::Color& color);
  void Box(glm::vec3 center, glm::vec3 size, const engine::Color& color, const engine::Color& top);
  // A vertical N-sided cylinder, cone or frustum standing on y0 up to y1 around the local y
  // axis; a zero radius closes to a point. `phase` turns the first corner, in degrees.
  void Column(int sides, float bottomRadius, float topRadius, float y0, float y1, const engine::Color& side,
              const engine::Color& cap, float phase = 0);
  // A tapered N-sided branch from `from` to `to`, capped at both ends.
  void Limb(glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides, const engine::Color& color);
  // A jittered icosahedron (subdivided `subdivisions` times) with radii per axis: rocks,
  // canopies, bodies. Vertex offsets of up to `jitter` × radius come from `rng`.
  void Blob(glm::vec3 center, glm::vec3 radii, float jitter, int subdivisions, Prng& rng, const BlobStyle& style);
  // A surface of revolution: `profile` holds (radius, height) pairs from bottom to top;
  // band i takes colours[min(i, size - 1)]. A zero radius at either end closes it.
  void Lathe(std::span<const glm::vec2> profile, int sides, std::span<const engine::Color> colours, float phase = 0);

  engine::MeshPtr Build(std::string name) const;

  // Points of a regular N-gon of `radius` at height `y`, counter-clockwise about +y (the
  // first at angle `phaseDegrees` from +x, then on towards -z): a top cap as it stands.
  static std::vector<glm::vec3> RegularRing(int sides, float radius, float y, float phaseDegrees = 0);

 private:
  glm::vec3 Place(glm::vec3 p) const;
  bool Mirrored() const;

  std::vector<engine::MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<glm::mat4> transforms_{glm::mat4(1)};
};

}  // namespace art
