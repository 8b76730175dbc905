/*
 * Runs each frame in a fixed order: make new art, collect the draw lists, let the world and canvas
 * passes build, upload, then clear and draw. The passes share one GpuResources, so both must
 * finish building before the upload.
 */
#include "render/gl_renderer.h"

#include <chrono>

#include "render/detail/canvas_pass.h"
#include "render/detail/draw_lists.h"
#include "render/detail/gpu_resources.h"
#include "render/detail/scene_uploads.h"
#include "render/detail/world_pass.h"

namespace render {

GlRenderer::GlRenderer()
    : gpu_(std::make_unique<detail::GpuResources>()),
      lists_(std::make_unique<detail::DrawLists>()),
      world_(std::make_unique<detail::WorldPass>()),
      canvas_(std::make_unique<detail::CanvasPass>()),
      uploads_(std::make_unique<detail::SceneUploads>()) {}

// Defaulted here because the header only forward-declares the detail types, and unique_ptr needs
// them complete to delete them.
GlRenderer::~GlRenderer() = default;

const RenderStats& GlRenderer::Stats() const { return gpu_->stats; }

std::size_t GlRenderer::CachedTextureCount() const { return gpu_->textures.Size(); }

std::size_t GlRenderer::CachedMeshCount() const { return gpu_->meshCache.Size(); }

int GlRenderer::RemakeGpuObjects(engine::Engine& engine) {
  gpu_.reset();  // the dead names go first, so none can be taken for a new object's
  gpu_ = std::make_unique<detail::GpuResources>();
  uploads_->Restart();
  uploads_->Make(engine, *gpu_);
  // Both caches are new, so their counts cover just this pass.
  return static_cast<int>(gpu_->textures.Made().count + gpu_->meshCache.Made().count);
}

void GlRenderer::SetViewportOrigin(int x, int y) {
  originX_ = x;
  originY_ = y;
}

void GlRenderer::Render(engine::Engine& engine) {
  auto start = std::chrono::steady_clock::now();
  const engine::Screen& screen = engine.screen();
  gpu_->BeginFrame();
  uploads_->Make(engine, *gpu_);
  lists_->Collect(engine.scene());
  world_->Build(*lists_, screen, *gpu_);
  canvas_->Build(*lists_, screen, *gpu_);
  gpu_->EndUploads();
  // Takes the upload share out of the elapsed time: 5 ms in all with 2 ms of uploads reports 3.
  gpu_->stats.prepareMilliseconds =
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count() -
      gpu_->stats.uploadMilliseconds;
  gpu_->Upload();

  engine::Color clear = lists_->camera ? lists_->camera->backgroundColor : NO_CAMERA_COLOR;
  glViewport(originX_, originY_, screen.width, screen.height);
  // glClear obeys the scissor box and the depth mask, so state left by earlier drawing could keep
  // old pixels or depths.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClearDepthf(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  world_->Draw(*gpu_);
  canvas_->Draw(screen, *gpu_);
  // Comes after the draws because a sweep may release copies the passes still point to.
  gpu_->textures.EndFrame();
  gpu_->meshCache.EndFrame();
}

}  // namespace render
