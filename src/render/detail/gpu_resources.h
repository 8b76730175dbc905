// What the passes of one GlRenderer share: the two programs, the frame's streams (mesh
// instances, quads), the GPU copies of meshes and sprites, the font, the frame's statistics.
#pragma once
#include <glm/mat4x4.hpp>

#include "render/detail/draw_runs.h"
#include "render/detail/gl_program.h"
#include "render/detail/instance_batch.h"
#include "render/detail/mesh_cache.h"
#include "render/detail/quad_batch.h"
#include "render/detail/shaders.h"
#include "render/detail/texture_cache.h"
#include "render/render_stats.h"

namespace render::detail {

class GpuResources {
 public:
  // Warm late-afternoon light from the upper left, a little behind the viewer, over a sky
  // ambient from above and a warm earthy bounce from below: faces never go black, and a face
  // turned to the sky shows about its own colour.
  static constexpr float SUN_DIRECTION[3] = {-0.45f, 0.80f, -0.40f};  // towards the sun
  static constexpr float SUN_COLOR[3] = {0.55f, 0.48f, 0.36f};
  static constexpr float SKY_COLOR[3] = {0.58f, 0.60f, 0.64f};
  static constexpr float GROUND_COLOR[3] = {0.42f, 0.36f, 0.30f};

  GpuResources();
  GpuResources(const GpuResources&) = delete;
  GpuResources& operator=(const GpuResources&) = delete;
  ~GpuResources();

  void BeginFrame();
  // Counts into stats what the caches have made since BeginFrame.
  void EndUploads();
  void Upload();

  // What the mesh program needs of the camera.
  struct MeshView {
    glm::mat4 viewProjection{1};
    glm::vec3 direction{0, 0, 1};  // the way the camera looks
    bool cullBack = false;         // leave out faces turned away (see-through draws)
  };

  // Programs with their per-pass uniforms set; the Draw calls count into stats.
  void UseMeshProgram(const MeshView& view);
  void UseQuadProgram(const glm::mat4& viewProjection);
  void DrawInstances(const DrawRun& run);
  void DrawQuads(int firstQuad, int count, GLuint texture);
  // Draws runs in order, switching programs as needed.
  void DrawRunList(const DrawRuns& runs, const MeshView& view);

  InstanceBatch instances;
  QuadBatch quads;
  MeshCache meshCache;
  TextureCache textures;
  GLuint fontTexture = 0;
  RenderStats stats;

 private:
  GlProgram meshProgram_{MESH_VERTEX_SHADER, MESH_FRAGMENT_SHADER};
  GlProgram quadProgram_{QUAD_VERTEX_SHADER, QUAD_FRAGMENT_SHADER};
  GLint meshViewProjection_ = -1;
  GLint meshViewDirection_ = -1;
  GLint meshCullBack_ = -1;
  GLint quadViewProjection_ = -1;
  std::uint64_t madeBefore_ = 0;  // art copies both caches had made when the frame began
  double madeMillisecondsBefore_ = 0;
};

}  // namespace render::detail
