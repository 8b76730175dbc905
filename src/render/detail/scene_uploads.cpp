/*
 * Walks the components created since the last call and asks the mesh and texture caches for the
 * art each one names, so a copy is made on first request and marked used on later ones. A changed
 * load count restarts the walk from mark 0.
 */
#include "render/detail/scene_uploads.h"

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "engine/view/render_components.h"

namespace render::detail {

void SceneUploads::Make(engine::Engine& engine, GpuResources& gpu) {
  if (engine.SceneLoads() != loads_) {
    // Moves the caches on before any art is requested, so what the new scene asks for is stamped
    // as its own. The first Make and one after Restart skip this.
    if (loads_ != NEVER) {
      gpu.textures.NewScene();
      gpu.meshCache.NewScene();
    }
    loads_ = engine.SceneLoads();
    mark_ = 0;  // survivors of the load count for the new scene too
  }
  const engine::Scene& scene = engine.scene();
  for (const engine::Component* component : scene.CreatedAfter(mark_)) {
    if (!component->IsDestroyed()) MakeArtOf(*component, gpu);
  }
  mark_ = scene.CreationMark();
}

void SceneUploads::MakeArtOf(const engine::Component& component, GpuResources& gpu) {
  if (auto* mesh = dynamic_cast<const engine::MeshRenderer*>(&component)) {
    if (mesh->mesh) gpu.meshCache.Get(mesh->mesh);
  } else if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&component)) {
    // Needs no null check, unlike meshes: a missing sprite gets the white texture.
    gpu.textures.Get(sprite->sprite);
  } else if (auto* image = dynamic_cast<const engine::Image*>(&component)) {
    gpu.textures.Get(image->sprite);
  } else if (auto* art = dynamic_cast<const engine::SceneArt*>(&component)) {
    for (const engine::MeshPtr& m : art->meshes) {
      if (m) gpu.meshCache.Get(m);
    }
    for (const engine::SpritePtr& s : art->sprites) gpu.textures.Get(s);
  }
}

}  // namespace render::detail
