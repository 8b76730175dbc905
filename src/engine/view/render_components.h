// Render data components: what is drawn, as plain values. Headless keeps every value and
// draws nothing; the GL renderer draws them.
//
//   auto& mr = obj.AddComponent<engine::MeshRenderer>();
//   mr.mesh = art.pieceMesh; mr.color = {0.5f, 0.8f, 0.4f, 1};
//   auto& sr = obj.AddComponent<engine::SpriteRenderer>();
//   sr.sprite = art.ring; sr.size = {2, 2}; sr.sortingOrder = 5;
//   obj.AddComponent<engine::SceneArt>().sprites = {art.flash};   // what a template makes later
#pragma once
#include <vector>

#include "engine/core/colour.h"
#include "engine/scene/component.h"
#include "engine/view/mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  std::string_view TypeName() const override { return "MeshRenderer"; }
  MeshPtr mesh;
  Color color;                // material colour; alpha < 1 draws blended
  bool castsShadow = false;   // a soft contact shadow on the ground below
};

// A textured quad in the object's local x-y plane, centred on the object.
class SpriteRenderer : public Component {
 public:
  std::string_view TypeName() const override { return "SpriteRenderer"; }
  SpritePtr sprite;
  Color color;
  glm::vec2 size{1, 1};  // world units before the object's scale
  int sortingOrder = 0;  // higher draws later; equal orders draw far to near
};

// Art the scene may draw later with no renderer showing it yet: what its templates make (a
// flash, birds) and what its behaviours swap in. A renderer makes its copies of this, and of
// every render component active or not, when the scene loads, so nothing is made for the first
// time inside an animation. Any object may carry one; all of them count.
class SceneArt : public Component {
 public:
  std::string_view TypeName() const override { return "SceneArt"; }
  std::vector<MeshPtr> meshes;
  std::vector<SpritePtr> sprites;
};

}  // namespace engine
