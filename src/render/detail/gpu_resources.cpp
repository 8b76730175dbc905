/*
 * Holds the GL state the passes draw with and counts what they cost. BeginFrame empties the
 * streams and statistics, Upload sends the filled streams, and the draw calls then refer to ranges
 * within them. A GL context must be current from construction to destruction.
 */
#include "render/detail/gpu_resources.h"

#include <glm/gtc/type_ptr.hpp>

#include "render/font_atlas.h"

namespace render::detail {

GpuResources::GpuResources() {
  const FontAtlas& font = BakedFont();
  fontTexture = CreateTexture(font.width, font.height, GL_RED, font.pixels, false);

  // glUniform calls write to the program in use, and the values stay with it, so the light is set
  // once here and not per frame.
  glUseProgram(meshProgram_.Id());
  meshViewProjection_ = meshProgram_.Uniform("uViewProjection");
  meshViewDirection_ = meshProgram_.Uniform("uViewDirection");
  meshCullBack_ = meshProgram_.Uniform("uCullBack");
  glm::vec3 sun = glm::normalize(glm::make_vec3(SUN_DIRECTION));
  glUniform3fv(meshProgram_.Uniform("uSunDirection"), 1, glm::value_ptr(sun));
  glUniform3fv(meshProgram_.Uniform("uSunColor"), 1, SUN_COLOR);
  glUniform3fv(meshProgram_.Uniform("uSkyColor"), 1, SKY_COLOR);
  glUniform3fv(meshProgram_.Uniform("uGroundColor"), 1, GROUND_COLOR);

  glUseProgram(quadProgram_.Id());
  quadViewProjection_ = quadProgram_.Uniform("uViewProjection");
  // Samplers hold texture unit numbers: images on unit 0, the font on unit 1, as UseQuadProgram
  // and DrawQuads bind them.
  glUniform1i(quadProgram_.Uniform("uImage"), 0);
  glUniform1i(quadProgram_.Uniform("uFont"), 1);
  glUseProgram(0);
}

GpuResources::~GpuResources() { glDeleteTextures(1, &fontTexture); }

void GpuResources::BeginFrame() {
  stats = {};
  instances.Clear();
  quads.Clear();
  // The caches' totals run on across frames, so the start values are kept: 40 now and 43 at
  // EndUploads make 3 uploads.
  madeBefore_ = textures.Made().count + meshCache.Made().count;
  madeMillisecondsBefore_ = textures.Made().milliseconds + meshCache.Made().milliseconds;
}

void GpuResources::EndUploads() {
  stats.uploads = static_cast<int>(textures.Made().count + meshCache.Made().count - madeBefore_);
  stats.uploadMilliseconds =
      static_cast<float>(textures.Made().milliseconds + meshCache.Made().milliseconds - madeMillisecondsBefore_);
}

void GpuResources::Upload() {
  instances.Upload();
  quads.Upload();
}

void GpuResources::UseMeshProgram(const MeshView& view) {
  glUseProgram(meshProgram_.Id());
  glUniformMatrix4fv(meshViewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(meshViewDirection_, 1, glm::value_ptr(view.direction));
  glUniform1f(meshCullBack_, view.cullBack ? 1.0f : 0.0f);
}

void GpuResources::UseQuadProgram(const glm::mat4& viewProjection) {
  glUseProgram(quadProgram_.Id());
  glUniformMatrix4fv(quadViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, fontTexture);
  // Leaves unit 0 active, so the bind in DrawQuads replaces the image and not the font.
  glActiveTexture(GL_TEXTURE0);
}

void GpuResources::DrawInstances(const DrawRun& run) {
  if (run.count <= 0 || !run.mesh || run.mesh->indexCount <= 0) return;
  glBindVertexArray(run.mesh->vertexArray);
  // The draw call has no parameter for a first instance, so the run's start is bound beforehand,
  // and after the vertex array, which stores attribute pointers.
  instances.BindRun(run.first);
  glDrawElementsInstanced(GL_TRIANGLES, run.mesh->indexCount, GL_UNSIGNED_INT, nullptr, run.count);
  stats.drawCalls += 1;
  // 36 indices drawn 10 times count as 120 triangles.
  stats.triangles += run.mesh->indexCount / 3 * run.count;
}

void GpuResources::DrawQuads(int firstQuad, int count, GLuint texture) {
  if (count <= 0) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  quads.Draw(firstQuad, count);
  stats.drawCalls += 1;
  stats.triangles += count * 2;
}

void GpuResources::DrawRunList(const DrawRuns& runs, const MeshView& view) {
  // Both start false because the program in use on entry is not known. A program is set only when
  // the kind changes: mesh, mesh, quad, mesh sets three.
  bool meshProgram = false, quadProgram = false;
  for (const DrawRun& run : runs.Runs()) {
    if (run.kind == RunKind::Mesh) {
      if (!meshProgram) UseMeshProgram(view);
      meshProgram = true;
      quadProgram = false;
      DrawInstances(run);
    } else {
      if (!quadProgram) UseQuadProgram(view.viewProjection);
      quadProgram = true;
      meshProgram = false;
      DrawQuads(run.first, run.count, run.texture);
    }
  }
}

}  // namespace render::detail
