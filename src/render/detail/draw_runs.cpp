/*
 * Both public adders go through Add, which either lengthens the last run or appends a new one.
 */
#include "render/detail/draw_runs.h"

namespace render::detail {

void DrawRuns::AddQuads(int first, int count, GLuint texture) { Add({RunKind::Quad, first, count, texture, nullptr}); }

void DrawRuns::AddInstances(int first, int count, const GpuMesh& mesh) {
  Add({RunKind::Mesh, first, count, 0, &mesh});
}

void DrawRuns::Add(const DrawRun& run) {
  if (run.count <= 0) return;
  if (!runs_.empty()) {
    DrawRun& last = runs_.back();
    // Quads 4 and 5 followed by a run starting at 6 merge; one starting at 7 would leave a gap and
    // stays separate.
    if (last.kind == run.kind && last.texture == run.texture && last.mesh == run.mesh &&
        last.first + last.count == run.first) {
      last.count += run.count;
      return;
    }
  }
  runs_.push_back(run);
}

}  // namespace render::detail
