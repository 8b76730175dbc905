// The renderer of headless runs: draws nothing, counts frames. Every render value stays in
// the components for tests to read.
//
//   render::NullRenderer renderer;
//   engine.SetRenderer(&renderer);
//   engine.Tick();  // renderer.FrameCount() == 1
#pragma once
#include <cstdint>

#include "engine/engine.h"
#include "render/render_stats.h"

namespace render {

class NullRenderer : public engine::Renderer {
 public:
  void Render(engine::Engine& engine) override;
  std::uint64_t FrameCount() const { return frames_; }
  const RenderStats& Stats() const { return stats_; }

 private:
  std::uint64_t frames_ = 0;
  RenderStats stats_;
};

}  // namespace render
