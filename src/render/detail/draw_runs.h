// Consecutive draws that share a program and a texture, merged into one call.
#pragma once
#include <vector>

#include <GLES3/gl3.h>

namespace render::detail {

struct GpuMesh;

enum class RunKind { Mesh, Quad };

struct DrawRun {
  RunKind kind = RunKind::Quad;
  int first = 0;  // first instance (meshes) or first quad (quads)
  int count = 0;
  GLuint texture = 0;             // quads
  const GpuMesh* mesh = nullptr;  // meshes
};

class DrawRuns {
 public:
  void Clear() { runs_.clear(); }
  // Each extends the last run when it directly follows it with the same program and texture
  // or mesh.
  void AddQuads(int first, int count, GLuint texture);
  void AddInstances(int first, int count, const GpuMesh& mesh);
  const std::vector<DrawRun>& Runs() const { return runs_; }

 private:
  void Add(const DrawRun& run);

  std::vector<DrawRun> runs_;
};

}  // namespace render::detail
