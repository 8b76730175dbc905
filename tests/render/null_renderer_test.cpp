/*
 * Ticks an engine five times with the null renderer attached and checks that it counts one frame
 * per tick while reporting no draw calls or triangles.
 */
#include "render/null_renderer.h"
#include "engine/engine_options.h"

#include <gtest/gtest.h>

namespace {

TEST(NullRenderer, CountsFramesAndDrawsNothing) {
  engine::EngineOptions options;
  options.echoLog = false;
  engine::Engine e(std::move(options));
  render::NullRenderer renderer;
  e.SetRenderer(&renderer);
  for (int i = 0; i < 5; ++i) e.Tick();
  EXPECT_EQ(renderer.FrameCount(), 5u);
  EXPECT_EQ(renderer.Stats().drawCalls, 0);
  EXPECT_EQ(renderer.Stats().triangles, 0);
}

}  // namespace
