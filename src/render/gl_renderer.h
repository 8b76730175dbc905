// Draws the engine's render and UI components with OpenGL ES 3.0 only, so WebGL2 runs the
// same code. Knows no window: the platform makes a context current first, binds the target
// framebuffer, and presents after the frame.
//
//   render::GlRenderer renderer;        // with a current GLES 3 / WebGL2 context
//   engine.SetRenderer(&renderer);
//   engine.Tick();                       // step 10 draws into the bound framebuffer
//   renderer.Stats().drawCalls;          // of the frame just drawn
//
// GPU copies of meshes and sprites are made when a scene loads, for every render component
// active or not and for the scene's SceneArt lists, and stay while that scene is live; a
// template copy made later finds its art already there (Stats().uploads stays 0).
//
// A frame: clear to the main camera's background; opaque meshes (one instanced call per
// distinct mesh); soft contact
// shadows of shadow casters on the ground y = 0; blended sprites and see-through meshes by
// sorting order, then far to near; then the canvases by sorting order (then hierarchy
// order), scaled from the 1080 x 1920 reference. Steady frames allocate nothing.
#pragma once
#include <memory>

#include "engine/core/colour.h"
#include "engine/engine.h"
#include "render/render_stats.h"

namespace render {

namespace detail {
class GpuResources;
class DrawLists;
class WorldPass;
class CanvasPass;
class SceneUploads;
}  // namespace detail

class GlRenderer : public engine::Renderer {
 public:
  // Clears to this when the scene has no main camera.
  static constexpr engine::Color NO_CAMERA_COLOR{0.08f, 0.08f, 0.08f, 1};

  GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;
  ~GlRenderer() override;

  void Render(engine::Engine& engine) override;
  // After the GL context was lost and restored (WebGL), when every GL object made before is
  // dead: makes the programs, buffers and font atlas anew, then, through the pass a scene load
  // runs, the copy of every mesh and sprite the live scene can draw. Returns how many of those.
  int RemakeGpuObjects(engine::Engine& engine);
  // Where the engine's screen starts inside the bound framebuffer (a portrait frame in a wider
  // window); the clear still covers the whole framebuffer, so the bands show the background.
  void SetViewportOrigin(int x, int y);
  const RenderStats& Stats() const;
  std::size_t CachedTextureCount() const;
  std::size_t CachedMeshCount() const;

 private:
  std::unique_ptr<detail::GpuResources> gpu_;
  std::unique_ptr<detail::DrawLists> lists_;
  std::unique_ptr<detail::WorldPass> world_;
  std::unique_ptr<detail::CanvasPass> canvas_;
  std::unique_ptr<detail::SceneUploads> uploads_;
  int originX_ = 0;
  int originY_ = 0;
};

}  // namespace render
