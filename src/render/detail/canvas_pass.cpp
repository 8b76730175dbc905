/*
 * Turns the collected canvases into quads and draws them over the picture. Build sorts the
 * canvases and walks each one's hierarchy, appending quads to the shared gpu.quads and recording
 * their index ranges in runs_; Draw then replays those runs. The runs hold only indices, so the
 * quads that Build added must still be in place when Draw is called. Paint order is simply the
 * order of appending.
 */
#include "render/detail/canvas_pass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace render::detail {

namespace {

template <class T>
const T* Live(const engine::GameObject& object) {
  const T* c = object.GetComponent<T>();
  return c && c->IsEnabled() ? c : nullptr;
}

// The product of the local scales that RectTransform layout applies to this element: its own
// and those of its element ancestors below the canvas.
glm::vec2 ElementScale(const engine::GameObject& object, const engine::GameObject& canvasObject) {
  glm::vec2 scale(1);
  for (const engine::GameObject* o = &object; o && o != &canvasObject; o = o->Parent()) {
    // Scales multiply up the chain: 0.5 inside a panel of 2 gives 1. The absolute value keeps a
    // mirrored element from getting a negative text size.
    if (o->GetComponent<engine::RectTransform>()) scale *= glm::abs(glm::vec2(o->transform().localScale));
  }
  return scale;
}

}  // namespace

void CanvasPass::Build(const DrawLists& lists, const engine::Screen& screen, GpuResources& gpu) {
  runs_.Clear();
  ordered_.clear();
  for (const engine::Canvas* c : lists.canvases) {
    ordered_.push_back({c->sortingOrder, static_cast<int>(ordered_.size()), c});
  }
  std::sort(ordered_.begin(), ordered_.end(), [](const Ordered& a, const Ordered& b) {
    // std::sort is not stable, so the sequence number settles ties and keeps equal orders in
    // hierarchy order.
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
  });
  for (const Ordered& o : ordered_) {
    const engine::GameObject& root = o.canvas->gameObject();
    AddElements(root, root, o.canvas->ScaleFactor(screen), gpu);
  }
}

void CanvasPass::AddElements(const engine::GameObject& object, const engine::GameObject& canvasObject,
                             float canvasScale, GpuResources& gpu) {
  // Returning here drops the whole subtree, so testing the object's own flag is enough on the way
  // down.
  if (!object.ActiveSelf()) return;
  if (&object != &canvasObject) {
    // It has its own entry in the canvas list, and going on would draw its elements twice. A
    // disabled nested canvas has no such entry, so its elements are drawn as part of this one.
    if (Live<engine::Canvas>(object)) return;  // a nested canvas draws on its own
    // An object without a rect draws nothing itself, but its children are still visited.
    if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
      const engine::Image* image = Live<engine::Image>(object);
      const engine::Text* text = Live<engine::Text>(object);
      if (image || text) {
        engine::Rect screenRect = rect->ScreenRect();
        if (image) AddImage(*image, screenRect, gpu);
        // Added after the image, so a text on the same object lies over it.
        if (text) AddText(*text, screenRect, canvasScale * ElementScale(object, canvasObject), gpu);
      }
    }
  }
  for (const engine::GameObject* child : object.Children()) AddElements(*child, canvasObject, canvasScale, gpu);
}

void CanvasPass::AddImage(const engine::Image& image, const engine::Rect& r, GpuResources& gpu) {
  if (image.color.a <= 0 || r.max.x <= r.min.x || r.max.y <= r.min.y) return;
  QuadCorners corners{glm::vec3(r.min.x, r.min.y, 0), glm::vec3(r.max.x, r.min.y, 0), glm::vec3(r.max.x, r.max.y, 0),
                      glm::vec3(r.min.x, r.max.y, 0)};
  // Read before Add, so it is the index of the quad about to be added.
  int index = gpu.quads.Count();
  gpu.quads.Add(corners, {0, 0}, {1, 1}, image.color, QuadMode::Textured);
  runs_.AddQuads(index, 1, gpu.textures.Get(image.sprite));
}

void CanvasPass::AddText(const engine::Text& text, const engine::Rect& r, glm::vec2 pixelsPerUnit, GpuResources& gpu) {
  // The scale test also guards the division below: an element scaled to zero has no units to lay
  // out in.
  if (text.text.empty() || text.color.a <= 0 || pixelsPerUnit.x <= 0 || pixelsPerUnit.y <= 0) return;
  // Laid out in the element's own canvas units, then stretched like the rect itself.
  engine::Rect local{{0, 0}, r.Size() / pixelsPerUnit};
  // A rect of 300 by 100 pixels at 2 pixels per unit is laid out as 150 by 50; a glyph edge at 10
  // units then lands 20 pixels from r.min.
  layout_.Layout(BakedFont(), text.text, text.fontSize, text.align, local);
  int first = gpu.quads.Count();
  for (const TextLayout::Glyph& g : layout_.Glyphs()) {
    glm::vec2 a = r.min + g.min * pixelsPerUnit, b = r.min + g.max * pixelsPerUnit;
    QuadCorners corners{glm::vec3(a.x, a.y, 0), glm::vec3(b.x, a.y, 0), glm::vec3(b.x, b.y, 0), glm::vec3(a.x, b.y, 0)};
    gpu.quads.Add(corners, g.uvTopLeft, g.uvBottomRight, text.color, QuadMode::Text);
  }
  // Text samples the font's own unit, so it joins whatever image batch comes before it.
  GLuint texture = runs_.Runs().empty() ? gpu.textures.White() : runs_.Runs().back().texture;
  // If the layout produced no glyphs the count is 0 and the run is ignored.
  runs_.AddQuads(first, gpu.quads.Count() - first, texture);
}

void CanvasPass::Draw(const engine::Screen& screen, GpuResources& gpu) const {
  if (runs_.Runs().empty()) return;
  // One unit is one pixel with the origin at the bottom left, the space the quads were built in.
  glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(screen.width), 0.0f, static_cast<float>(screen.height));
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // A source factor of one means the colour must arrive already multiplied by its alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gpu.DrawRunList(runs_, {pixels});
  // glClear obeys the depth mask, so leaving it off would keep a later clear from touching the
  // depth buffer.
  glDepthMask(GL_TRUE);
}

}  // namespace render::detail
