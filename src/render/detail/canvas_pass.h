// The screen-space UI over the 3D picture: canvases by sorting order (equal orders in
// hierarchy order), and within one an element after the elements before it in hierarchy
// order, children over their parent -- the order UiSystem hit-tests in, top first. Images
// are flat or sprite quads, texts come from the baked font; both in one program, so a batch
// breaks only where an image's sprite changes.
#pragma once
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/screen.h"
#include "engine/ui/ui_components.h"
#include "render/detail/draw_lists.h"
#include "render/detail/gpu_resources.h"
#include "render/text_layout.h"

namespace render::detail {

class CanvasPass {
 public:
  void Build(const DrawLists& lists, const engine::Screen& screen, GpuResources& gpu);
  void Draw(const engine::Screen& screen, GpuResources& gpu) const;

 private:
  struct Ordered {
    int sortingOrder;
    int sequence;
    const engine::Canvas* canvas;
  };

  void AddElements(const engine::GameObject& object, const engine::GameObject& canvasObject, float canvasScale,
                   GpuResources& gpu);
  void AddImage(const engine::Image& image, const engine::Rect& rect, GpuResources& gpu);
  void AddText(const engine::Text& text, const engine::Rect& rect, glm::vec2 pixelsPerUnit, GpuResources& gpu);

  std::vector<Ordered> ordered_;
  DrawRuns runs_;
  TextLayout layout_;
};

}  // namespace render::detail
