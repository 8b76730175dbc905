#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/routine.h"

namespace engine {
namespace {

// Pre-order walk: an object before its children, children in order.
template <class Fn>
void ForEachInTree(GameObject& root, Fn&& fn) {
  fn(root);
  // The children as they were: a hook may destroy one or (outside a teardown) move one.
  std::vector<GameObject*> children = root.Children();
  for (GameObject* child : children) ForEachInTree(*child, fn);
}

template <class T>
void EraseValue(std::vector<T>& v, const T& value) {
  v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

}  // namespace

Scene::Scene(SceneServices& services) : services_(services) {}

Scene::~Scene() {
  // Shutdown tears everything down as a scene unload does: OnDisable, then OnDestroy, with no
  // trigger ends among the outgoing objects. Services the hooks use must still exist.
  std::vector<GameObject*> roots = roots_;
  for (GameObject* root : roots) MarkDoomed(*root);
  for (GameObject* root : roots) DestroyTree(*root);
  FreeDestroyed();
}

int Scene::NextInstanceId() { return loadingScene_ ? nextPositiveId_++ : nextNegativeId_--; }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), NextInstanceId()));
  GameObject& object = *objects_.back();
  roots_.push_back(&object);
  if (parent) Reparent(object, parent);
  return object;
}

void Scene::Register(Component& component) {
  component.instanceId_ = NextInstanceId();
  component.serial_ = ++lastSerial_;
  HierarchyChanged();
  components_.push_back(&component);
  // Added at run time to a live object: wakes at once. During building, waking waits.
  if (deferWake_ == 0 && component.object_->ActiveInHierarchy()) Wake(component);
}

void Scene::Reparent(GameObject& object, GameObject* parent) {
  if (object.parent_) {
    EraseValue(object.parent_->children_, &object);
  } else {
    EraseValue(roots_, &object);
  }
  object.parent_ = parent;
  object.transform_.ParentChanged(parent ? &parent->transform_ : nullptr);
  HierarchyChanged();
  // Made inside a dying tree (by a teardown hook): it goes with the tree and never wakes.
  if (parent && parent->IsBeingDestroyed()) MarkDoomed(object);
  if (parent) {
    parent->children_.push_back(&object);
  } else {
    roots_.push_back(&object);
  }
}

void Scene::Wake(Component& c) {
  // A dying object wakes nothing, also what its teardown hooks add to it.
  if (c.destroyed_ || c.object_->IsBeingDestroyed() || !c.object_->ActiveInHierarchy()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.enabled_ && !c.enableCalled_ && !c.destroyed_ && c.object_->ActiveInHierarchy()) {
    c.enableCalled_ = true;
    c.OnEnable();
    if (!c.started_) pendingStarts_.push_back(&c);
  }
}

void Scene::Disable(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.OnDisable();
}

void Scene::WakeTree(GameObject& root) {
  ForEachInTree(root, [this](GameObject& o) {
    if (!o.ActiveInHierarchy()) return;
    // Up to the components there now: one a hook adds wakes inside its AddComponent.
    const std::size_t count = o.components_.size();
    for (std::size_t i = 0; i < count; ++i) Wake(*o.components_[i]);
  });
}

void Scene::OnActivated(GameObject& object) {
  if (deferWake_ == 0) WakeTree(object);
}

void Scene::OnDeactivating(GameObject& object) {
  ForEachInTree(object, [this](GameObject& o) {
    if (!o.ActiveInHierarchy()) return;
    // By index: a hook may add components to the object.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      services_.routines.StopAllOf(c);
      Disable(c);
    }
  });
  // OnDisable hooks still see an active tree and may have started routines in it.
  ForEachInTree(object, [this](GameObject& o) {
    for (auto& c : o.components_) services_.routines.StopAllOf(*c);
  });
}

GameObject& Scene::Instantiate(const Template& t, GameObject* parent) {
  ++deferWake_;
  GameObject& root = t.build(*this);
  glm::vec3 position = root.transform().localPosition;
  glm::quat rotation = root.transform().localRotation;
  Reparent(root, parent);
  root.transform().localPosition = position;
  root.transform().localRotation = rotation;
  --deferWake_;
  if (deferWake_ == 0 && root.ActiveInHierarchy()) WakeTree(root);
  return root;
}

GameObject& Scene::Instantiate(const Template& t, GameObject* parent, glm::vec3 worldPosition,
                               glm::quat worldRotation) {
  ++deferWake_;
  GameObject& root = t.build(*this);
  Reparent(root, parent);
  root.transform().SetPosition(worldPosition);
  root.transform().SetRotation(worldRotation);
  --deferWake_;
  if (deferWake_ == 0 && root.ActiveInHierarchy()) WakeTree(root);
  return root;
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
  if (object.destroyed_) return;
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({Ref<GameObject>(object), services_.clock.exactTime + delaySeconds});
    return;
  }
  DestroyTree(object);
}

void Scene::MarkDoomed(GameObject& root) {
  ForEachInTree(root, [](GameObject& o) { o.doomed_ = true; });
}

void Scene::DestroyTree(GameObject& object) {
  if (object.destroyed_) return;
  MarkDoomed(object);
  if (object.ActiveInHierarchy()) OnDeactivating(object);
  ForEachInTree(object, [this](GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      services_.routines.StopAllOf(c);
      if (c.awoken_ && !c.destroyed_) c.OnDestroy();
      c.destroyed_ = true;
      c.alive_.reset();
      HierarchyChanged();  // the next hook must not find it in a kept look-up
    }
  });
  ForEachInTree(object, [this](GameObject& o) {
    o.destroyed_ = true;
    o.alive_.reset();
    // Components of objects the hooks added behind the walk above: never woken, but their
    // memory goes with the object's.
    for (auto& c : o.components_) {
      if (c->destroyed_) continue;
      services_.routines.StopAllOf(*c);
      c->destroyed_ = true;
      c->alive_.reset();
      HierarchyChanged();
    }
  });
  // Detach now so hierarchy walks no longer see it; the memory goes in FreeDestroyed.
  if (object.parent_) {
    EraseValue(object.parent_->children_, &object);
    object.parent_ = nullptr;
    object.transform_.ParentChanged(nullptr);
  } else {
    EraseValue(roots_, &object);
  }
  anyDestroyed_ = true;
  HierarchyChanged();
}

void Scene::KeepAcrossLoads(GameObject& root) {
  if (root.parent_) root.SetParent(nullptr, true);
  root.survivesLoads_ = true;
}

std::span<Component* const> Scene::CreatedAfter(std::uint64_t mark) const {
  auto first = std::upper_bound(components_.begin(), components_.end(), mark,
                                [](std::uint64_t m, const Component* c) { return m < c->serial_; });
  const auto skipped = static_cast<std::size_t>(first - components_.begin());
  return {components_.data() + skipped, components_.size() - skipped};
}

Scene::KeptSearch& Scene::KeptSearchFor(const void* type) const {
  for (KeptSearch& kept : keptSearches_) {
    if (kept.type == type) return kept;
  }
  return keptSearches_.emplace_back(KeptSearch{type, 0, {}});
}

GameObject* Scene::Find(std::string_view name) const {
  for (GameObject* root : roots_) {
    GameObject* found = nullptr;
    ForEachInTree(*root, [&](GameObject& o) {
      if (!found && o.name == name && o.ActiveInHierarchy()) found = &o;
    });
    if (found) return found;
  }
  return nullptr;
}

void Scene::BuildWith(FrameKey, const std::function<void(Scene&)>& builder) {
  loadingScene_ = true;
  ++deferWake_;
  builder(*this);
  --deferWake_;
  loadingScene_ = false;
  // Awake/OnEnable for the whole new scene before any Start. Survivors too: the builder may
  // have activated or enabled some of theirs, and waking the already awake changes nothing.
  std::vector<GameObject*> roots = roots_;
  for (GameObject* root : roots) {
    if (!root->destroyed_) WakeTree(*root);
  }
}

void Scene::UnloadAllButSurvivors(FrameKey) {
  std::vector<GameObject*> roots;
  for (GameObject* root : roots_) {
    if (!root->survivesLoads_) roots.push_back(root);
  }
  // Mark the whole outgoing scene first: its objects are all going, so none of them needs
  // to hear about the others leaving (trigger ends, for one).
  for (GameObject* root : roots) MarkDoomed(*root);
  for (GameObject* root : roots) DestroyTree(*root);
  delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                        [](const DelayedDestroy& d) { return d.object.IsMissing(); }),
                         delayedDestroys_.end());
  FreeDestroyed();
}

void Scene::RunPendingStarts(FrameKey) {
  // Starts may create objects whose Starts must also run before the first Update.
  while (!pendingStarts_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingStarts_);
    for (Component* c : batch) {
      if (c->started_ || c->destroyed_) continue;
      if (!c->enableCalled_) continue;  // woken again later if re-enabled
      c->started_ = true;
      Subscribe(*c);
      c->Start();
    }
  }
}

void Scene::Subscribe(Component& c) {
  // Starts come in any order; the lists keep creation order.
  auto insert = [&c](std::vector<Component*>& list) {
    auto at = std::upper_bound(list.begin(), list.end(), c.serial_,
                               [](std::uint64_t serial, const Component* other) { return serial < other->serial_; });
    list.insert(at, &c);
  };
  if (c.hasUpdate_) insert(updaters_);
  if (c.hasLateUpdate_) insert(lateUpdaters_);
}

template <class Fn>
void Scene::ForEachUpdatable(const std::vector<Component*>& list, Fn fn) {
  // By index over a list that hooks cannot change: Starts and frees happen in other steps.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c->destroyed_ && c->enableCalled_) fn(*c);
  }
}

void Scene::RunUpdate(FrameKey) {
  ForEachUpdatable(updaters_, [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate(FrameKey) {
  ForEachUpdatable(lateUpdaters_, [](Component& c) { c.LateUpdate(); });
}

void Scene::RunScreenChanged(FrameKey) {
  // By index: a hook may add components (they were laid out for the new screen already) but
  // nothing is freed before this walk ends.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c->destroyed_ && c->enableCalled_) c->OnScreenChanged();
  }
}

void Scene::RunDueDestroys(FrameKey, double now) {
  std::vector<DelayedDestroy> due;
  auto isDue = [now](const DelayedDestroy& d) { return d.object.IsMissing() || d.due <= now + 1e-7; };
  for (const DelayedDestroy& d : delayedDestroys_) {
    if (isDue(d)) due.push_back(d);
  }
  delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(), isDue),
                         delayedDestroys_.end());
  for (const DelayedDestroy& d : due) {
    if (GameObject* o = d.object.Get()) DestroyTree(*o);
  }
}

void Scene::FreeDestroyed(FrameKey) { FreeDestroyed(); }

void Scene::FreeDestroyed() {
  if (!anyDestroyed_) return;
  anyDestroyed_ = false;
  auto destroyed = [](const Component* c) { return c->destroyed_; };
  for (auto* list : {&components_, &pendingStarts_, &updaters_, &lateUpdaters_}) std::erase_if(*list, destroyed);
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
                 objects_.end());
}

}  // namespace engine
