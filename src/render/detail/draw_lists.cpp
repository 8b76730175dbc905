/*
 * Sorts the scene's live components into lists by type. Collect empties the lists and starts Visit
 * at each root; Visit handles an object before its children, which gives hierarchy order. The
 * lists hold raw pointers into the scene, so they must be collected again once objects are
 * destroyed.
 */
#include "render/detail/draw_lists.h"

namespace render::detail {

void DrawLists::Collect(const engine::Scene& scene) {
  camera = nullptr;
  meshes.clear();
  sprites.clear();
  canvases.clear();
  for (const engine::GameObject* root : scene.Roots()) Visit(*root);
}

void DrawLists::Visit(const engine::GameObject& object) {
  // An inactive or destroyed object hides its whole subtree.
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  for (const auto& component : object.Components()) {
    if (component->IsDestroyed() || !component->IsEnabled()) continue;
    const engine::Component* c = component.get();
    if (auto* mesh = dynamic_cast<const engine::MeshRenderer*>(c)) {
      if (mesh->mesh) meshes.push_back(mesh);
    } else if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(c)) {
      sprites.push_back(sprite);
    } else if (auto* canvas = dynamic_cast<const engine::Canvas*>(c)) {
      canvases.push_back(canvas);
    } else if (auto* cam = dynamic_cast<const engine::Camera*>(c)) {
      // The first match wins; later main cameras are passed over.
      if (!camera && cam->isMain) camera = cam;
    }
  }
  for (const engine::GameObject* child : object.Children()) Visit(*child);
}

}  // namespace render::detail
