// The one pass that makes GPU objects of the game's art: the copy of every mesh and sprite the
// live scene can draw, made as soon as the scene holds it. When a scene loads that is every
// render component, active or not, and every SceneArt list (what templates make later); each
// later frame, only the components created since (template copies, whose art is then already
// made). Run against fresh GpuResources (a context lost and restored) after Restart(), it
// remakes everything the live scene draws in one go.
#pragma once
#include <cstdint>

#include "engine/engine.h"
#include "render/detail/gpu_resources.h"

namespace engine {
class Component;
}

namespace render::detail {

class SceneUploads {
 public:
  void Make(engine::Engine& engine, GpuResources& gpu);
  // The next Make goes over the whole scene, as after a load.
  void Restart() { loads_ = NEVER; }

 private:
  static constexpr std::uint64_t NEVER = ~std::uint64_t{0};

  static void MakeArtOf(const engine::Component& component, GpuResources& gpu);

  std::uint64_t loads_ = NEVER;  // the engine's scene loads when the live scene was first met
  std::uint64_t mark_ = 0;       // the scene's creation mark up to which components were met
};

}  // namespace render::detail
