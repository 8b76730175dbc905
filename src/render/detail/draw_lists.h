// One walk over the scene per frame: the main camera and every drawable component of active
// objects, in hierarchy order. The lists keep their storage between frames.
#pragma once
#include <vector>

#include "engine/view/camera.h"
#include "engine/ui/canvas.h"
#include "engine/view/render_components.h"
#include "engine/scene/scene.h"

namespace render::detail {

class DrawLists {
 public:
  void Collect(const engine::Scene& scene);

  // The first enabled main camera in hierarchy order (as engine::Camera::Main), or nothing.
  const engine::Camera* camera = nullptr;
  std::vector<const engine::MeshRenderer*> meshes;     // enabled, with a mesh
  std::vector<const engine::SpriteRenderer*> sprites;  // enabled
  std::vector<const engine::Canvas*> canvases;         // enabled, nested ones too

 private:
  void Visit(const engine::GameObject& object);
};

}  // namespace render::detail
