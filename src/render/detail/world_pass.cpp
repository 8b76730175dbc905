/*
 * Prepares and draws the 3D layer in two phases that share the instance and quad streams of gpu.
 * Build sorts the renderers, appends their data to the streams and records runs of indices; Draw
 * replays those runs, so the streams must be uploaded between the two. Shadow quads are added
 * during the mesh walk, before any sprite quad, which keeps them in one block that a single call
 * can draw.
 */
#include "render/detail/world_pass.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace render::detail {

void WorldPass::Build(const DrawLists& lists, const engine::Screen& screen, GpuResources& gpu) {
  hasCamera_ = lists.camera != nullptr;
  shadowCount_ = 0;
  opaque_.clear();
  blended_.clear();
  opaqueRuns_.Clear();
  blendedRuns_.Clear();
  // The lists, runs and shadow count are emptied before this return, so nothing of an earlier
  // frame lingers when the camera goes away.
  if (!hasCamera_) return;
  glm::mat4 view = lists.camera->ViewMatrix();
  view_.viewProjection = lists.camera->ProjectionMatrix(screen) * view;
  view_.direction = lists.camera->transform().Forward();

  std::uint64_t frame = gpu.meshCache.Frame();
  int ranks = 0, sequence = 0;
  firstShadow_ = gpu.quads.Count();
  for (const engine::MeshRenderer* r : lists.meshes) {
    if (r->color.a <= 0 && !r->castsShadow) continue;
    GpuMesh& mesh = gpu.meshCache.Get(r->mesh);
    // The frame stamp restarts the ranks without a reset pass: meshes met as A, B, A get ranks 0,
    // 1, 0 and sort to A, A, B.
    if (mesh.seenFrame != frame) {
      mesh.seenFrame = frame;
      mesh.firstSeenRank = ranks++;
    }
    glm::mat4 localToWorld = r->transform().LocalToWorld();
    if (r->castsShadow) AddShadow(*r, mesh, localToWorld, gpu);
    if (r->color.a >= OPAQUE_ALPHA) {
      opaque_.push_back({mesh.firstSeenRank, sequence++, r, &mesh});
    } else if (r->color.a > 0) {
      // Column 3 is the object's origin, so a see-through mesh is ordered as a whole by that one
      // point.
      blended_.push_back({0, (view * localToWorld[3]).z, sequence++, r, &mesh, nullptr});
    }
  }
  shadowCount_ = gpu.quads.Count() - firstShadow_;

  // std::sort is not stable; the sequence settles ties, so an unchanged scene keeps its order from
  // frame to frame.
  std::sort(opaque_.begin(), opaque_.end(), [](const Opaque& a, const Opaque& b) {
    return a.meshRank != b.meshRank ? a.meshRank < b.meshRank : a.sequence < b.sequence;
  });
  for (const Opaque& o : opaque_) {
    // Added after sorting, so that the instances of one mesh follow each other in the stream.
    int instance = gpu.instances.Add(o.renderer->transform().LocalToWorld(), o.renderer->color);
    opaqueRuns_.AddInstances(instance, 1, *o.mesh);
  }

  for (const engine::SpriteRenderer* s : lists.sprites) {
    if (s->color.a <= 0) continue;
    float depth = (view * glm::vec4(s->transform().Position(), 1)).z;
    blended_.push_back({s->sortingOrder, depth, sequence++, nullptr, nullptr, s});
  }
  // Meshes carry sorting order 0, so a sprite at -1 is drawn before all see-through meshes and one
  // at 1 after them. On a full tie the mesh goes first, since sprites were numbered later.
  std::sort(blended_.begin(), blended_.end(), [](const Blended& a, const Blended& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
  });
  for (const Blended& item : blended_) {
    if (item.mesh) {
      int instance = gpu.instances.Add(item.mesh->transform().LocalToWorld(), item.mesh->color);
      blendedRuns_.AddInstances(instance, 1, *item.gpuMesh);
    } else {
      AddSprite(*item.sprite, gpu);
    }
  }
}

// Lays a flat quad under the caster, faded by height and by the caster's own alpha. A solid caster
// with its bottom at height 2 gets 0.38 * (1 - 2 / 4) = 0.19; from height 4 up no quad is added.
void WorldPass::AddShadow(const engine::MeshRenderer& renderer, const GpuMesh& mesh, const glm::mat4& localToWorld,
                          GpuResources& gpu) {
  const Footprint& f = mesh.footprint;
  const glm::vec2 middle = (f.min + f.max) * 0.5f;
  const glm::vec3 centre(middle.x, mesh.bounds.min.y, middle.y);
  float bottom = (localToWorld * glm::vec4(centre, 1)).y;
  float height = std::max(bottom - GROUND_HEIGHT, 0.0f);
  float alpha = SHADOW_ALPHA * std::clamp(1.0f - height / SHADOW_FADE_HEIGHT, 0.0f, 1.0f);
  alpha *= std::clamp(renderer.color.a, 0.0f, 1.0f);
  if (alpha <= 0) return;
  // The footprint's half-axes in world space keep the object's yaw and scale; the soft edge
  // is a fixed width of world, so big and small things get equally soft shadows.
  glm::vec3 axisX = glm::vec3(localToWorld[0]) * ((f.max.x - f.min.x) * 0.5f);
  glm::vec3 axisZ = glm::vec3(localToWorld[2]) * ((f.max.y - f.min.y) * 0.5f);
  // Dropping y flattens the axes of a tilted object onto the ground plane.
  axisX.y = axisZ.y = 0;
  float halfX = glm::length(axisX), halfZ = glm::length(axisZ);
  // A footprint with no extent along an axis would divide by zero; the fallbacks supply a unit
  // direction, for Z the one perpendicular to dirX.
  glm::vec3 dirX = halfX > 1e-5f ? axisX / halfX : glm::vec3(1, 0, 0);
  glm::vec3 dirZ = halfZ > 1e-5f ? axisZ / halfZ : glm::vec3(-dirX.z, 0, dirX.x);
  float quadX = halfX + SHADOW_PENUMBRA, quadZ = halfZ + SHADOW_PENUMBRA;
  // The core is a fraction of the quad's half-size: a half-width of 1 gives (1 - 0.45) / 1.9,
  // about 0.29, and one of 0.45 or less gives 0.
  glm::vec2 core(std::max(0.0f, halfX - SHADOW_PENUMBRA * 0.5f) / quadX,
                 std::max(0.0f, halfZ - SHADOW_PENUMBRA * 0.5f) / quadZ);
  glm::vec3 c = glm::vec3(localToWorld * glm::vec4(centre, 1));
  // A bottom at height 2 puts the quad at 0.02, a bottom at -0.5 puts it at -0.48.
  c.y = std::min(GROUND_HEIGHT, bottom) + SHADOW_LIFT;
  glm::vec3 ex = dirX * quadX, ez = dirZ * quadZ;
  QuadCorners corners{c - ex - ez, c + ex - ez, c + ex + ez, c - ex + ez};
  gpu.quads.AddShadow(corners, core, SHADOW_COLOR.WithAlpha(alpha));
}

void WorldPass::AddSprite(const engine::SpriteRenderer& sprite, GpuResources& gpu) {
  glm::mat4 m = sprite.transform().LocalToWorld();
  float hx = sprite.size.x * 0.5f, hy = sprite.size.y * 0.5f;
  // The size is applied in the sprite's own plane before the transform, so the object's scale
  // multiplies it.
  auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
  QuadCorners corners{at(-hx, -hy), at(hx, -hy), at(hx, hy), at(-hx, hy)};
  int index = gpu.quads.Count();
  gpu.quads.Add(corners, {0, 0}, {1, 1}, sprite.color, QuadMode::Textured);
  blendedRuns_.AddQuads(index, 1, gpu.textures.Get(sprite.sprite));
}

void WorldPass::Draw(GpuResources& gpu) const {
  if (!hasCamera_) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  gpu.DrawRunList(opaqueRuns_, view_);

  // Shadows and blended things test depth but never write it.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Sprite textures are premultiplied, so the source factor is GL_ONE; GL_SRC_ALPHA would apply
  // alpha a second time.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (shadowCount_ > 0) {
    gpu.UseQuadProgram(view_.viewProjection);
    gpu.DrawQuads(firstShadow_, shadowCount_, gpu.textures.White());
  }
  GpuResources::MeshView seeThrough = view_;
  seeThrough.cullBack = true;
  gpu.DrawRunList(blendedRuns_, seeThrough);
  glDepthMask(GL_TRUE);
}

}  // namespace render::detail
