/*
 * Builds the character's object tree in code: a root with the animator and the two components that
 * read or drive it, a model holding the body and wings, and a ring. The meshes and the sprite are
 * made together with the template and travel in its lambda. The child objects come first, so that
 * the components can be pointed at them at the end.
 */
#include "game/board/character_kit.h"

#include "engine/scene/animator.h"
#include "engine/core/orientation.h"
#include "engine/view/render_components.h"
#include "engine/scene/scene.h"
#include "game/art/character_meshes.h"
#include "game/art/effect_sprites.h"
#include "game/board/character.h"
#include "game/board/character_motion.h"

namespace {

// Built once per template and shared by its copies.
struct CharacterLook {
  engine::MeshPtr body = art::CharacterBodyMesh();
  engine::MeshPtr wing = art::CharacterWingMesh();
  engine::SpritePtr ring = art::RingSprite();
};

engine::GameObject& BuildCharacter(engine::Scene& s, const CharacterLook& look) {
  engine::GameObject& root = s.CreateObject("Character");
  root.AddComponent<engine::Animator>();

  engine::GameObject& model = s.CreateObject("Model", &root);
  // The lift is on the model, so the root itself stays at the height of the route.
  model.transform().localPosition = {0, CharacterKit::HOVER, 0};
  auto& body = model.AddComponent<engine::MeshRenderer>();
  body.mesh = look.body;
  body.castsShadow = true;
  // One wing mesh serves both sides: the left one is mirrored.
  engine::GameObject& rightWing = s.CreateObject("Wing R", &model);
  rightWing.transform().localPosition = art::CharacterArt::WING_ROOT;
  rightWing.AddComponent<engine::MeshRenderer>().mesh = look.wing;
  engine::GameObject& leftWing = s.CreateObject("Wing L", &model);
  leftWing.transform().localPosition = art::CharacterArt::WING_ROOT * glm::vec3(-1, 1, 1);
  leftWing.transform().localScale = {-1, 1, 1};
  leftWing.AddComponent<engine::MeshRenderer>().mesh = look.wing;

  // A child of the root and not of the model, so the bob, squash and spin that CharacterMotion
  // gives the model do not reach the ring.
  engine::GameObject& ring = s.CreateObject("Ring", &root);
  ring.transform().localPosition = {0, CharacterKit::RING_LIFT, 0};
  ring.transform().localRotation = engine::FromEuler({90, 0, 0});
  auto& ringSprite = ring.AddComponent<engine::SpriteRenderer>();
  ringSprite.sprite = look.ring;
  // Character scales the ring from 0.5 to 30, so with size 1 it grows from half a unit to 30 units
  // across.
  ringSprite.size = {CharacterKit::RING_SIZE, CharacterKit::RING_SIZE};
  ring.SetActive(false);

  root.AddComponent<Character>().ringExplosion = &ring;
  auto& motion = root.AddComponent<CharacterMotion>();
  motion.model = &model;
  motion.leftWing = &leftWing;
  motion.rightWing = &rightWing;
  return root;
}

}  // namespace

engine::Template CharacterKit::Character() {
  return {"Character",
          [look = CharacterLook{}](engine::Scene& s) -> engine::GameObject& { return BuildCharacter(s, look); }};
}
