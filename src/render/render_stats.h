// What the last rendered frame cost the GPU front end.
#pragma once

namespace render {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  // Wall time the renderer spent in its own code: walking the scene and filling the frame's
  // vertex streams (the GL driver's work and the uploads are not in it).
  float prepareMilliseconds = 0;
  // GPU copies of meshes and sprites made in this frame, and the wall time making them took.
  int uploads = 0;
  float uploadMilliseconds = 0;
};

}  // namespace render
