#include "render/detail/gpu_resources.h"

#include <glm/gtc/type_ptr.hpp>

#include "render/font_atlas.h"

namespace render::detail {

GpuResources::GpuResources() {
  const FontAtlas& font = BakedFont();
  fontTexture = CreateTexture(font.width, font.height, GL_RED, font.pixels, false);

  glUseProgram(meshProgram_.Id());
  meshViewProjection_ = meshProgram_.Uniform("uViewProjection");
  glm::vec3 sun = glm::normalize(glm::make_vec3(SUN_DIRECTION));
  glUniform3fv(meshProgram_.Uniform("uSunDirection"), 1, glm::value_ptr(sun));
  glUniform3fv(meshProgram_.Uniform("uSunColor"), 1, SUN_COLOR);
  glUniform3fv(meshProgram_.Uniform("uSkyColor"), 1, SKY_COLOR);
  glUniform3fv(meshProgram_.Uniform("uGroundColor"), 1, GROUND_COLOR);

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
    if (run.kind == RunKind::Mesh) {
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
