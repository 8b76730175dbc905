#include "render/detail/draw_runs.h"

namespace render::detail {

void DrawRuns::Add(RunKind kind, int first, int count, GLuint texture) {
  if (count <= 0) return;
  if (!runs_.empty()) {
    DrawRun& last = runs_.back();
    if (last.kind == kind && last.texture == texture && last.first + last.count == first) {
      last.count += count;
      return;
    }
  }
  runs_.push_back({kind, first, count, texture});
}

}  // namespace render::detail
