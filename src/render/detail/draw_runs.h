// Consecutive draws that share a program and a texture, merged into one call.
#pragma once
#include <vector>

#include <GLES3/gl3.h>

namespace render::detail {

enum class RunKind { Mesh, Quad };

struct DrawRun {
  RunKind kind = RunKind::Quad;
  int first = 0;  // first index (meshes) or first quad (quads)
  int count = 0;
  GLuint texture = 0;
};

class DrawRuns {
 public:
  void Clear() { runs_.clear(); }
  // Extends the last run when the new draw directly follows it with the same program and texture.
  void Add(RunKind kind, int first, int count, GLuint texture = 0);
  const std::vector<DrawRun>& Runs() const { return runs_; }

 private:
  std::vector<DrawRun> runs_;
};

}  // namespace render::detail
