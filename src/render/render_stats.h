// What the last rendered frame cost the GPU front end.
#pragma once

namespace render {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace render
