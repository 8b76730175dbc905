#include "render/detail/gpu_resources.h"

#include <glm/gtc/type_ptr.hpp>

#include "render/font_atlas.h"

namespace render::detail {

namespace {

// Warm late-afternoon light from the upper left, a little behind the viewer, over a sky
// ambient from above and a warm earthy bounce from below: faces never go black, and a face
// turned to the sky shows about its own colour.
struct Lighting {
  static constexpr float SUN_DIRECTION[3] = {-0.45f, 0.80f, -0.40f};
  static constexpr float SUN_COLOR[3] = {0.55f, 0.48f, 0.36f};
  static constexpr float SKY_COLOR[3] = {0.58f, 0.60f, 0.64f};
  static constexpr float GROUND_COLOR[3] = {0.42f, 0.36f, 0.30f};
};

}  // namespace

GpuResources::GpuResources() {
  const FontAtlas& font = BakedFont();
  fontTexture = CreateTexture(font.width, font.height, GL_RED, font.pixels, false);

  glUseProgram(meshProgram_.Id());
  meshViewProjection_ = meshProgram_.Uniform("uViewProjection");
  glm::vec3 sun = glm::normalize(glm::make_vec3(Lighting::SUN_DIRECTION));
  glUniform3fv(meshProgram_.Uniform("uSunDirection"), 1, glm::value_ptr(sun));
  glUniform3fv(meshProgram_.Uniform("uSunColor"), 1, Lighting::SUN_COLOR);
  glUniform3fv(meshProgram_.Uniform("uSkyColor"), 1, Lighting::SKY_COLOR);
  glUniform3fv(meshProgram_.Uniform("uGroundColor"), 1, Lighting::GROUND_COLOR);

  glUseProgram(quadProgram_.Id());
  quadViewProjection_ = quadProgram_.Uniform("uViewProjection");
  glUniform1i(quadProgram_.Uniform("uImage"), 0);
  glUniform1i(quadProgram_.Uniform("uFont"), 1);
  glUseProgram(0);
}

GpuResources::~GpuResources() { glDeleteTextures(1, &fontTexture); }

void GpuResources::BeginFrame() {
  stats = {};
  meshes.Clear();
  quads.Clear();
}

void GpuResources::Upload() {
  meshes.Upload();
  quads.Upload();
}

void GpuResources::UseMeshProgram(const glm::mat4& viewProjection) {
  glUseProgram(meshProgram_.Id());
  glUniformMatrix4fv(meshViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
}

void GpuResources::UseQuadProgram(const glm::mat4& viewProjection) {
  glUseProgram(quadProgram_.Id());
  glUniformMatrix4fv(quadViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, fontTexture);
  glActiveTexture(GL_TEXTURE0);
}

void GpuResources::DrawMeshes(IndexRange range) {
  if (range.count <= 0) return;
  meshes.Draw(range);
  stats.drawCalls += 1;
  stats.triangles += range.count / 3;
}

void GpuResources::DrawQuads(int firstQuad, int count, GLuint texture) {
  if (count <= 0) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  quads.Draw(firstQuad, count);
  stats.drawCalls += 1;
  stats.triangles += count * 2;
}

void GpuResources::DrawRunList(const DrawRuns& runs, const glm::mat4& viewProjection) {
  bool meshProgram = false, quadProgram = false;
  for (const DrawRun& run : runs.Runs()) {
    if (run.kind == RunKind::MESH) {
      if (!meshProgram) UseMeshProgram(viewProjection);
      meshProgram = true;
      quadProgram = false;
      DrawMeshes({run.first, run.count});
    } else {
      if (!quadProgram) UseQuadProgram(viewProjection);
      quadProgram = true;
      meshProgram = false;
      DrawQuads(run.first, run.count, run.texture);
    }
  }
}

}  // namespace render::detail
