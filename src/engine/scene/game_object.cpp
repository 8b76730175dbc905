/*
 * Keeps an object's place in the tree and its active state, and has the scene run the lifecycle
 * hooks when a change to either switches a subtree on or off. Being active depends on the object's
 * own flag and its ancestors' flags, cached against the scene's hierarchy version. Switching off
 * is reported before the change and switching on after it, because the scene's walks skip inactive
 * objects.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, int instanceId)
    : name(std::move(name)), scene_(scene), instanceId_(instanceId) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return scene_.engine(); }

bool GameObject::ActiveInHierarchy() const { return ChainActive() && !destroyed_; }

bool GameObject::ChainActive() const {
  const std::uint64_t version = scene_.HierarchyVersion();
  // The scene's version starts at 1 and chainVersion_ at 0, so the first call computes. Any write
  // to activeSelf_ or parent_ must bump the version, or stale answers remain.
  if (chainVersion_ != version) {
    chainActive_ = activeSelf_ && (!parent_ || parent_->ChainActive());
    chainVersion_ = version;
  }
  return chainActive_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  bool parentActive = !parent_ || parent_->ActiveInHierarchy();
  if (active) {
    activeSelf_ = true;
    scene_.HierarchyChanged();
    // Under an inactive parent only the flag changes; no hook runs until the ancestors are active
    // too.
    if (parentActive) scene_.OnActivated(*this);
  } else {
    if (parentActive) scene_.OnDeactivating(*this);
    activeSelf_ = false;
    scene_.HierarchyChanged();
  }
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_ || destroyed_) return;
  // The teardown walks the tree as it was when it began; a move now would leave an object
  // half destroyed or pointing at freed memory.
  if (doomed_ || (parent && parent->IsBeingDestroyed())) {
    scene_.services().log.Warning(ToString() + ": SetParent refused while a tree it is in or joins is being destroyed");
    return;
  }
  if (parent && (parent == this || parent->IsDescendantOf(*this))) return;  // would make a cycle
  bool wasActive = ActiveInHierarchy();
  bool willBeActive = activeSelf_ && (!parent || parent->ActiveInHierarchy());
  if (wasActive && !willBeActive) scene_.OnDeactivating(*this);
  // Read the world pose before Reparent changes what the local values are relative to.
  glm::vec3 position = transform_.Position();
  glm::quat rotation = transform_.Rotation();
  glm::vec3 scale = transform_.LossyScale();
  scene_.Reparent(*this, parent);
  if (keepWorld) {
    glm::vec3 parentScale = parent ? parent->transform().LossyScale() : glm::vec3(1);
    // World scale 2 under a parent of scale 4 gives local scale 0.5.
    transform_.localScale = scale / parentScale;
    transform_.SetRotation(rotation);
    transform_.SetPosition(position);
  }
  if (!wasActive && willBeActive) scene_.OnActivated(*this);
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

GameObject* GameObject::FindChild(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (GameObject* child : children_) {
    if (child->name != head) continue;
    if (slash == std::string_view::npos) return child;
    // For "A/B", a first child A without a B does not end the search; later siblings named A are
    // tried.
    if (GameObject* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string GameObject::ToString() const { return name + " (GameObject)"; }

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  added.object_ = this;
  components_.push_back(std::move(component));
  // Register may run Awake at once, so the owner and the list entry must already be set.
  scene_.Register(added);
}

}  // namespace engine
