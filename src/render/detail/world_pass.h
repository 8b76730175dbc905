// The 3D part of a frame, seen from the main camera: opaque meshes instanced, one call per
// distinct mesh; soft contact shadows of the casters' footprints (see Footprint) on the
// ground (under the caster's own bottom when that reaches below the ground, so a board tile
// whose top is the ground never shades itself);
// then blended sprites and see-through meshes ordered by sorting order, then far to near.
// See-through meshes show the faces turned to the camera only.
#pragma once
#include <vector>

#include "engine/core/screen.h"
#include "render/detail/draw_lists.h"
#include "render/detail/gpu_resources.h"

namespace render::detail {

class WorldPass {
 public:
  static constexpr float OPAQUE_ALPHA = 0.999f;       // material alpha from which a mesh is opaque
  static constexpr float GROUND_HEIGHT = 0;           // shadows fall on the plane y = 0 ...
  static constexpr float SHADOW_LIFT = 0.02f;         // ... just above it, against z-fighting
  static constexpr float SHADOW_ALPHA = 0.38f;
  static constexpr float SHADOW_PENUMBRA = 0.9f;      // world units of soft edge around the footprint
  static constexpr float SHADOW_FADE_HEIGHT = 4.0f;   // gone when the object is this high
  static constexpr engine::Color SHADOW_COLOR{0.16f, 0.11f, 0.06f, SHADOW_ALPHA};

  // Fills the shared streams; nothing is drawn without a camera.
  void Build(const DrawLists& lists, const engine::Screen& screen, GpuResources& gpu);
  void Draw(GpuResources& gpu) const;

 private:
  struct Opaque {
    int meshRank;  // meshes in the order the scene first shows them
    int sequence;  // then hierarchy order
    const engine::MeshRenderer* renderer;
    GpuMesh* mesh;
  };
  struct Blended {
    int sortingOrder;
    float depth;   // camera-space distance; larger is farther
    int sequence;  // hierarchy order breaks ties
    const engine::MeshRenderer* mesh;
    GpuMesh* gpuMesh;
    const engine::SpriteRenderer* sprite;
  };

  void AddShadow(const engine::MeshRenderer& renderer, const GpuMesh& mesh, const glm::mat4& localToWorld,
                 GpuResources& gpu);
  void AddSprite(const engine::SpriteRenderer& sprite, GpuResources& gpu);

  bool hasCamera_ = false;
  GpuResources::MeshView view_;
  int firstShadow_ = 0;
  int shadowCount_ = 0;
  std::vector<Opaque> opaque_;
  std::vector<Blended> blended_;
  DrawRuns opaqueRuns_;
  DrawRuns blendedRuns_;
};

}  // namespace render::detail
