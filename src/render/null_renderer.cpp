#include "render/null_renderer.h"

namespace render {

void NullRenderer::Render(engine::Engine& /*engine*/) { ++frames_; }

}  // namespace render
